#include "ContentLoader.h"

#include <fstream>
#include <sstream>

#include "Component.h"
#include "ContentError.h"
#include "JsonNesting.h"
#include "FieldCodec.h"
#include "GameObject.h"
#include "Registry.h"

namespace wt {
namespace {

constexpr int kMaxTemplateDepth = 16;

// Resolves paths among one file's roots.
class FileRefResolver : public RefResolver {
public:
    explicit FileRefResolver(const std::vector<std::shared_ptr<GameObject>>& roots) : roots_(roots) {}
    GameObject* Resolve(std::string_view path) const override {
        std::string_view first = path.substr(0, path.find('/'));
        for (const auto& r : roots_) {
            if (r->name() != first) continue;
            if (first.size() == path.size()) return r.get();
            Transform* t = r->transform().Find(path.substr(first.size() + 1));
            return t ? &t->gameObject() : nullptr;
        }
        return nullptr;
    }

private:
    const std::vector<std::shared_ptr<GameObject>>& roots_;
};

std::string Where(const std::string& file, const std::string& objectPath) {
    return file + ": object '" + objectPath + "': ";
}

// The value under key, or null: one lookup where contains and [] take two.
const nlohmann::json* Member(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

template <class T>
void ReadOptional(const nlohmann::json& j, const char* key, T& out) {
    const nlohmann::json* value = Member(j, key);
    if (!value) return;
    try {
        FieldCodec<T>::Read(out, *value, FileRefResolver({}));
    } catch (const ContentError& e) {
        throw ContentError(std::string(key) + ": " + e.what());
    }
}

void ApplyObjectFields(GameObject& o, const nlohmann::json& j) {
    std::string tag = o.tag();
    int layer = o.layer();
    bool active = o.activeSelf();
    Vector3 position = o.transform().localPosition();
    Quaternion rotation = o.transform().localRotation();
    Vector3 scale = o.transform().localScale();
    ReadOptional(j, "tag", tag);
    ReadOptional(j, "layer", layer);
    ReadOptional(j, "active", active);
    ReadOptional(j, "position", position);
    ReadOptional(j, "rotation", rotation);
    ReadOptional(j, "scale", scale);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.SetActive(active);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalRotation(rotation);
    o.transform().SetLocalScale(scale);
}

} // namespace

struct ContentLoader::Pending {
    Component* component;
    const TypeInfo* type; // the one it was made from, for all its fields
    const nlohmann::json* fields;
    std::string objectPath;
};

nlohmann::json ContentLoader::ReadFile(const std::string& path) const {
    if (path.find("..") != std::string::npos)
        throw ContentError(path + ": a content path may not leave the assets folder");
    std::filesystem::path file = assetsDir_ / (path + ".json");
    std::ifstream in(file);
    if (!in)
        throw ContentError(path + ": no such content file (" + file.string() +
                           "); check the name, or rerun the generators in assets/tools");
    std::stringstream text;
    text << in.rdbuf();
    if (JsonNesting::DeeperThan(text.view(), JsonNesting::kContentDepth))
        throw ContentError(path + ": not valid JSON: " + JsonNesting::Refusal(JsonNesting::kContentDepth));
    try {
        return nlohmann::json::parse(text.view());
    } catch (const nlohmann::json::exception& e) { // a syntax error, or a number too big for a double
        throw ContentError(path + ": not valid JSON: " + e.what());
    }
}

std::shared_ptr<GameObject> ContentLoader::CreateTree(const nlohmann::json& j, const std::string& file,
                                                      const std::string& parentPath, std::vector<Pending>& pending,
                                                      int depth) const {
    if (!j.is_object()) throw ContentError(file + ": an object must be a JSON object");
    const nlohmann::json* nameJson = Member(j, "name");
    const nlohmann::json* templateName = Member(j, "template");
    if (!nameJson || !nameJson->is_string()) {
        const std::string unnamed = parentPath.empty() ? "?" : parentPath + "/?";
        if (nameJson) throw ContentError(Where(file, unnamed) + "a name must be a text");
        if (!templateName) throw ContentError(Where(file, unnamed) + "has no name");
    }
    std::string name = nameJson ? nameJson->get<std::string>() : std::string();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    std::shared_ptr<GameObject> object;
    if (templateName) {
        if (!templateName->is_string()) throw ContentError(Where(file, path) + "template must be a path");
        if (depth >= kMaxTemplateDepth) throw ContentError(Where(file, path) + "templates nest too deep");
        std::string templatePath = templateName->get<std::string>();
        // Pending fields point into this JSON: it must outlive ApplyFields.
        nlohmann::json templateJson;
        try {
            templateJson = ReadFile(templatePath);
        } catch (const ContentError& e) {
            throw ContentError(Where(file, path) + e.what());
        }
        // A nested template is complete in itself: its own references, its own file in errors.
        std::vector<Pending> inner;
        object = CreateTree(templateJson, templatePath, "", inner, depth + 1);
        ApplyFields(inner, {object}, templatePath);
        if (nameJson) object->SetName(name);
        path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
    } else {
        object = GameObject::CreateDetached(name);
    }

    try {
        ApplyObjectFields(*object, j);
    } catch (const ContentError& e) {
        throw ContentError(Where(file, path) + e.what());
    }

    if (const nlohmann::json* components = Member(j, "components")) {
        if (!components->is_array()) throw ContentError(Where(file, path) + "components must be a list");
        for (const auto& cj : *components) {
            const nlohmann::json* typeName = cj.is_object() ? Member(cj, "type") : nullptr;
            if (!typeName || !typeName->is_string())
                throw ContentError(Where(file, path) + "a component needs a \"type\"");
            const std::string& type = typeName->get_ref<const std::string&>();
            const TypeInfo* info = Registry::Find(type);
            if (!info || !info->create)
                throw ContentError(Where(file, path) + "unknown component '" + type +
                                   "'; check the spelling, or register the class in its library's Register*Types");
            Component* c = object->AddComponent(info->create());
            pending.push_back({c, info, &cj, path});
        }
    }
    if (const nlohmann::json* children = Member(j, "children")) {
        if (!children->is_array()) throw ContentError(Where(file, path) + "children must be a list");
        for (const auto& child : *children) {
            auto built = CreateTree(child, file, path, pending, depth);
            built->SetParent(object.get(), false);
        }
    }
    return object;
}

std::vector<std::shared_ptr<GameObject>> ContentLoader::Build(const nlohmann::json& objects,
                                                              const std::string& file) const {
    if (!objects.is_array()) throw ContentError(file + ": \"objects\" must be a list");
    std::vector<const nlohmann::json*> each;
    for (const auto& j : objects) each.push_back(&j);
    return BuildRoots(each, file);
}

std::shared_ptr<GameObject> ContentLoader::BuildObject(const nlohmann::json& object, const std::string& file) const {
    return BuildRoots({&object}, file).front();
}

std::vector<std::shared_ptr<GameObject>> ContentLoader::BuildRoots(const std::vector<const nlohmann::json*>& objects,
                                                                   const std::string& file) const {
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<Pending> pending;
    for (const nlohmann::json* j : objects) roots.push_back(CreateTree(*j, file, "", pending, 0));
    ApplyFields(pending, roots, file);
    return roots;
}

void ContentLoader::ApplyFields(const std::vector<Pending>& pending,
                                const std::vector<std::shared_ptr<GameObject>>& roots, const std::string& file) {
    FileRefResolver refs(roots);
    for (const Pending& p : pending) {
        for (const auto& [key, value] : p.fields->items()) {
            if (key == "type") continue;
            try {
                Registry::SetField(p.type, *p.component, key, value, refs);
            } catch (const ContentError& e) {
                throw ContentError(Where(file, p.objectPath) + e.what());
            }
        }
    }
    for (const Pending& p : pending) {
        const TypeInfo* info = p.type;
        if (!info || !info->check) continue;
        try {
            info->check(*p.component);
        } catch (const ContentError& e) {
            throw ContentError(Where(file, p.objectPath) + e.what());
        }
    }
}

} // namespace wt
