/*
 * Forwards each static preference call to the store of the current engine, keeping no state of its
 * own.
 */
#include "PlayerPrefs.h"

#include "Engine.h"
#include "PreferenceStore.h"

namespace wt {
namespace {
// Looked up anew on every call, so after a change of the current engine the next call reaches the
// new engine's store.
PreferenceStore& Store() { return Engine::current().prefs(); }
} // namespace

int PlayerPrefs::GetInt(std::string_view key, int d) { return Store().GetInt(key, d); }
float PlayerPrefs::GetFloat(std::string_view key, float d) { return Store().GetFloat(key, d); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) { return Store().GetString(key, d); }
void PlayerPrefs::SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
void PlayerPrefs::SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
void PlayerPrefs::SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// Commits at once instead of waiting for the end of the frame.
void PlayerPrefs::Save() { Store().Commit(); }

} // namespace wt
