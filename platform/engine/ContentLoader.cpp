/*
 * Turns content JSON into detached object trees in two phases. CreateTree first makes the objects
 * and components and notes each component's JSON in a pending list; ApplyFields then sets the
 * fields, when the whole tree exists, and runs the types' checks last. A template is read from its
 * own file and taken through both phases before the object that uses it puts its overrides on top.
 * The pending entries point into the JSON, so a document has to outlive the ApplyFields call that
 * reads it. Errors travel up as ContentError, with the file and object path added on the way.
 */
#include "ContentLoader.h"

#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "Component.h"
#include "ContentError.h"
#include "JsonNesting.h"
#include "FieldCodec.h"
#include "GameObject.h"
#include "Registry.h"

namespace wt {
namespace {

// Counts templates within templates, not children. A template that names itself would otherwise be
// read again without end.
constexpr int kMaxTemplateDepth = 16;

// Resolves paths among one file's roots.
class FileRefResolver : public RefResolver {
public:
    // Keeps a reference to the caller's list, not a copy, so the resolver must not outlive that
    // list.
    explicit FileRefResolver(const std::vector<std::shared_ptr<GameObject>>& roots) : roots_(roots) {}
    GameObject* Resolve(std::string_view path) const override {
        // For "Hud/Score/Text" the first part is "Hud", and the search goes on from that root with
        // "Score/Text", which starts at 3 + 1. A path without a slash is the root's name itself.
        std::string_view first = path.substr(0, path.find('/'));
        for (const auto& r : roots_) {
            // The first root with the right name decides: if the rest of the path is not found
            // under it, a later root of the same name is not tried.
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

// Gives, for example, "levels/one: object 'Hud/Score': ", to be followed by what went wrong.
std::string Where(const std::string& file, const std::string& objectPath) {
    return file + ": object '" + objectPath + "': ";
}

// A child's path under its parent's, as content errors name objects.
std::string Under(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// The path of a built object from the root it was built under.
std::string PathOf(const GameObject& o) { return o.parent() ? Under(PathOf(*o.parent()), o.name()) : o.name(); }

// The keys an object may have, found in one walk over its members: a lookup each costs
// several string compares, and most objects have only a few of them.
struct ObjectKeys {
    // A key the object does not have stays null. The others point into the JSON given to the
    // constructor, which must outlive this struct.
    const nlohmann::json* name = nullptr;
    const nlohmann::json* templateName = nullptr;
    const nlohmann::json* tag = nullptr;
    const nlohmann::json* layer = nullptr;
    const nlohmann::json* active = nullptr;
    const nlohmann::json* position = nullptr;
    const nlohmann::json* rotation = nullptr;
    const nlohmann::json* scale = nullptr;
    const nlohmann::json* components = nullptr;
    const nlohmann::json* children = nullptr;

    explicit ObjectKeys(const nlohmann::json& j) {
        using Slot = const nlohmann::json* ObjectKeys::*;
        static constexpr std::pair<std::string_view, Slot> kKeys[] = {{"name", &ObjectKeys::name},
                                                                      {"template", &ObjectKeys::templateName},
                                                                      {"tag", &ObjectKeys::tag},
                                                                      {"layer", &ObjectKeys::layer},
                                                                      {"active", &ObjectKeys::active},
                                                                      {"position", &ObjectKeys::position},
                                                                      {"rotation", &ObjectKeys::rotation},
                                                                      {"scale", &ObjectKeys::scale},
                                                                      {"components", &ObjectKeys::components},
                                                                      {"children", &ObjectKeys::children}};
        // A key that matches no entry in the table is passed over without an error.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string_view key = it.key();
            for (const auto& [known, slot] : kKeys) {
                if (key != known) continue;
                this->*slot = &*it;
                break;
            }
        }
    }
};

// Leaves out as it was when the key is absent, so the caller's present value serves as the
// default. An error gets the key's name in front, as in "layer: ...".
template <class T>
void ReadOptional(const nlohmann::json* value, const char* key, T& out) {
    if (!value) return;
    try {
        // These plain values refer to no object, so the resolver gets an empty list of roots. That
        // temporary list lives until the end of the statement, long enough for the read.
        FieldCodec<T>::Read(out, *value, FileRefResolver({}));
    } catch (const ContentError& e) {
        throw ContentError(std::string(key) + ": " + e.what());
    }
}

void ApplyObjectFields(GameObject& o, const ObjectKeys& keys) {
    // Starting from the object's present values lets an instance of a template keep whatever its
    // own JSON does not override.
    std::string tag = o.tag();
    int layer = o.layer();
    bool active = o.activeSelf();
    Vector3 position = o.transform().localPosition();
    Quaternion rotation = o.transform().localRotation();
    Vector3 scale = o.transform().localScale();
    // Everything is read before anything is set, so a bad value throws while the object is still
    // unchanged.
    ReadOptional(keys.tag, "tag", tag);
    ReadOptional(keys.layer, "layer", layer);
    ReadOptional(keys.active, "active", active);
    ReadOptional(keys.position, "position", position);
    ReadOptional(keys.rotation, "rotation", rotation);
    ReadOptional(keys.scale, "scale", scale);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.SetActive(active);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalRotation(rotation);
    o.transform().SetLocalScale(scale);
}

} // namespace

struct ContentLoader::Pending {
    Component* component; // its object's path is made only for an error
    const TypeInfo* type; // the one it was made from, for all its fields
    const nlohmann::json* fields;
};

// An object's place in its file while its tree is built: its parent's place and its name.
struct ContentLoader::Place {
    // The chain of parents lives on the stack of the nested CreateTree calls. A path is put
    // together from it only when an error needs one, so a normal load builds no path strings.
    const Place* parent;
    const std::string& name;
    std::string Path() const { return parent ? Under(parent->Path(), name) : name; }
};

nlohmann::json ContentLoader::ReadFile(const std::string& path) const {
    if (path.find("..") != std::string::npos)
        throw ContentError(path + ": a content path may not leave the assets folder");
    // The extension is added here: "levels/one" is read from levels/one.json in the assets folder.
    std::filesystem::path file = assetsDir_ / (path + ".json");
    std::ifstream in(file);
    if (!in)
        throw ContentError(path + ": no such content file (" + file.string() +
                           "); check the name, or rerun the generators in assets/tools");
    std::stringstream text;
    text << in.rdbuf();
    // Tested on the raw text, before a document is built from it. CreateTree calls itself for
    // nested children without counting them, so for a file read here this limit also bounds that
    // recursion.
    if (JsonNesting::DeeperThan(text.view(), JsonNesting::kContentDepth))
        throw ContentError(path + ": not valid JSON: " + JsonNesting::Refusal(JsonNesting::kContentDepth));
    // The library's exceptions become ContentError, the one type the callers catch. An empty file
    // ends up here as well, since empty text is not valid JSON.
    try {
        return nlohmann::json::parse(text.view());
    } catch (const nlohmann::json::exception& e) { // a syntax error, or a number too big for a double
        throw ContentError(path + ": not valid JSON: " + e.what());
    }
}

// Builds one object with its components and children, leaving the component fields of this file in
// pending for the caller to apply. The parent place is used for error paths; the actual parenting
// is done by the caller once the child is returned. Depth grows by one for each template entered
// and stays the same for children.
std::shared_ptr<GameObject> ContentLoader::CreateTree(const nlohmann::json& j, const std::string& file,
                                                      const Place* parent, std::vector<Pending>& pending,
                                                      int depth) const {
    if (!j.is_object()) throw ContentError(file + ": an object must be a JSON object");
    const ObjectKeys keys(j);
    // The name may be left out when there is a template, whose root then supplies it. A name that
    // is present but not a string is refused either way.
    if (!keys.name || !keys.name->is_string()) {
        const std::string unnamed = parent ? Under(parent->Path(), "?") : "?";
        if (keys.name) throw ContentError(Where(file, unnamed) + "a name must be a text");
        if (!keys.templateName) throw ContentError(Where(file, unnamed) + "has no name");
    }

    std::shared_ptr<GameObject> object;
    if (const nlohmann::json* templateName = keys.templateName) {
        const std::string name = keys.name ? keys.name->get<std::string>() : std::string();
        const Place named{parent, name};
        if (!templateName->is_string()) throw ContentError(Where(file, named.Path()) + "template must be a path");
        // The outermost file has depth 0, so templates can be entered at depths 0 to 15, and a
        // seventeenth level is refused.
        if (depth >= kMaxTemplateDepth) throw ContentError(Where(file, named.Path()) + "templates nest too deep");
        std::string templatePath = templateName->get<std::string>();
        // Pending fields point into this JSON: it must outlive ApplyFields.
        nlohmann::json templateJson;
        try {
            templateJson = ReadFile(templatePath);
        } catch (const ContentError& e) {
            throw ContentError(Where(file, named.Path()) + e.what());
        }
        // A nested template is complete in itself: its own references, its own file in errors.
        std::vector<Pending> inner;
        // With no parent place, paths in the template's errors start at its own root. Its separate
        // pending list keeps its fields from being resolved against the outer file's roots.
        object = CreateTree(templateJson, templatePath, nullptr, inner, depth + 1);
        ApplyFields(inner, {object}, templatePath);
        // Renaming has to wait until the template's fields are set: its references begin with the
        // root's own name, and would no longer match after the change.
        if (keys.name) object->SetName(name);
    } else {
        object = GameObject::CreateDetached(keys.name->get<std::string>());
    }
    const Place place{parent, object->name()};

    try {
        // Runs after the template is complete, so the values of the instance win over those of the
        // template.
        ApplyObjectFields(*object, keys);
    } catch (const ContentError& e) {
        throw ContentError(Where(file, place.Path()) + e.what());
    }

    if (const nlohmann::json* components = keys.components) {
        if (!components->is_array()) throw ContentError(Where(file, place.Path()) + "components must be a list");
        for (const auto& cj : *components) {
            // An entry that is not an object gets the end iterator, so it is refused by the same
            // test as one without a type.
            auto typeName = cj.is_object() ? cj.find(std::string_view("type")) : cj.end();
            if (typeName == cj.end() || !typeName->is_string())
                throw ContentError(Where(file, place.Path()) + "a component needs a \"type\"");
            const std::string& type = typeName->get_ref<const std::string&>();
            const TypeInfo* info = Registry::Find(type);
            if (!info || !info->create)
                throw ContentError(Where(file, place.Path()) + "unknown component '" + type +
                                   "'; check the spelling, or register the class in its library's Register*Types");
            Component* c = object->AddComponent(info->create());
            // Fields are not set yet because a reference may name an object further down the file,
            // which does not exist at this point.
            pending.push_back({c, info, &cj});
        }
    }
    if (const nlohmann::json* children = keys.children) {
        if (!children->is_array()) throw ContentError(Where(file, place.Path()) + "children must be a list");
        // An object made from a template may already have children; those listed here are added to
        // them.
        object->ReserveChildren(object->children().size() + children->size());
        for (const auto& child : *children) {
            // Children belong to the same file, so they share its pending list and are resolved
            // with it.
            auto built = CreateTree(child, file, &place, pending, depth);
            built->SetParent(object.get(), false);
        }
    }
    return object;
}

std::vector<std::shared_ptr<GameObject>> ContentLoader::Build(const nlohmann::json& objects,
                                                              const std::string& file) const {
    if (!objects.is_array()) throw ContentError(file + ": \"objects\" must be a list");
    // Pointers spare a copy of each object's JSON, and the pending entries made from them stay
    // valid as long as the caller's document does.
    std::vector<const nlohmann::json*> each;
    for (const auto& j : objects) each.push_back(&j);
    return BuildRoots(each, file);
}

std::shared_ptr<GameObject> ContentLoader::BuildObject(const nlohmann::json& object, const std::string& file) const {
    // One object in gives one root out, or an exception, so front() has an element to return.
    return BuildRoots({&object}, file).front();
}

std::vector<std::shared_ptr<GameObject>> ContentLoader::BuildRoots(const std::vector<const nlohmann::json*>& objects,
                                                                   const std::string& file) const {
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<Pending> pending;
    // All the roots are made before a single field is set, so a reference can lead from one root
    // to another whatever their order in the file.
    for (const nlohmann::json* j : objects) roots.push_back(CreateTree(*j, file, nullptr, pending, 0));
    ApplyFields(pending, roots, file);
    return roots;
}

void ContentLoader::ApplyFields(const std::vector<Pending>& pending,
                                const std::vector<std::shared_ptr<GameObject>>& roots, const std::string& file) {
    FileRefResolver refs(roots);
    for (const Pending& p : pending) {
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            const std::string_view key = it.key();
            // Already used by CreateTree to choose the class; it is not a field of the component.
            if (key == "type") continue;
            try {
                Registry::SetField(p.type, *p.component, key, *it, refs);
            } catch (const ContentError& e) {
                // The object is attached to its parents by now, so its path comes from the built
                // tree. In a template the path ends at the template's root, which has no parent
                // yet.
                throw ContentError(Where(file, PathOf(p.component->gameObject())) + e.what());
            }
        }
    }
    // A second pass, so that a check sees the fields of the other components set too, not just
    // those listed before its own.
    for (const Pending& p : pending) {
        const TypeInfo* info = p.type;
        if (!info || !info->check) continue;
        try {
            info->check(*p.component);
        } catch (const ContentError& e) {
            throw ContentError(Where(file, PathOf(p.component->gameObject())) + e.what());
        }
    }
}

} // namespace wt
