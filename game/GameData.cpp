/*
 * Maps the player's progress and settings onto PlayerPrefs keys, with a getter and a setter for
 * each value. Some keys are fixed, while the per-chapter, per-jeep and per-video-card ones append
 * an index through Compose. Those indices are mostly stored values themselves, so CurrentChapter,
 * CurrentCarNo or CurrentVideoIndex has to be set before the record it selects is read or written.
 * Setters store what they are given, without a range check.
 */
#include "GameData.h"

#include "engine/PlayerPrefs.h"

namespace wt {
namespace {
// The index is read at each access, so changing it switches the record in view.
std::string Compose(std::string_view base, int index) { return std::string(base) + std::to_string(index); }
} // namespace

// With chapter 2 current, the base "UnlockLevel" becomes "UnlockLevel2". No separator is added, so
// a base ending in a digit could collide: "X1" with index 2 equals "X" with index 12.
std::string GameData::ChapterKey(std::string_view base) { return Compose(base, CurrentChapter()); }
// Uses the number fixed at construction, so a Jeep that is kept goes on addressing the same car
// after CurrentCarNo changes.
std::string GameData::Jeep::Key(std::string_view base) const { return Compose(base, car_); }
// The index is 0 until one is saved, so the first card's key ends in 0 rather than being the bare
// name.
std::string GameData::VideoCardKey(std::string_view base) { return Compose(base, CurrentVideoIndex()); }

int GameData::CurrentLevelNo() { return PlayerPrefs::GetInt(ChapterKey("CurrentLevelNo"), 0); }
// Moving from chapter 0 to 1 leaves "CurrentLevelNo0" in place; reads then go to
// "CurrentLevelNo1", which gives 0 until it is saved.
void GameData::CurrentLevelNo(int v) { PlayerPrefs::SetInt(ChapterKey("CurrentLevelNo"), v); }
int GameData::UnlockLevel() { return PlayerPrefs::GetInt(ChapterKey("UnlockLevel"), 0); }
void GameData::UnlockLevel(int v) { PlayerPrefs::SetInt(ChapterKey("UnlockLevel"), v); }
// This key must stay without an index: building it with ChapterKey would call back here without
// end.
int GameData::CurrentChapter() { return PlayerPrefs::GetInt("CurrentChapter", 0); }
void GameData::CurrentChapter(int v) { PlayerPrefs::SetInt("CurrentChapter", v); }

// The stored key differs from the method's name. Renaming the string would orphan a saved choice
// and make this read 0.
int GameData::CurrentCarNo() { return PlayerPrefs::GetInt("CurrentBusNo", 0); }
void GameData::CurrentCarNo(int v) { PlayerPrefs::SetInt("CurrentBusNo", v); }
// Reads CurrentCarNo afresh on each call. To reach another car's record, build a Jeep with its
// number instead of changing the selection.
int GameData::UnlockCarNo() { return CurrentJeep().UnlockCarNo(); }
void GameData::UnlockCarNo(int v) { CurrentJeep().UnlockCarNo(v); }
int GameData::TotalVideoForCarUnlock() { return CurrentJeep().TotalVideoForCarUnlock(); }
void GameData::TotalVideoForCarUnlock(int v) { CurrentJeep().TotalVideoForCarUnlock(v); }

int GameData::Jeep::UnlockCarNo() const { return PlayerPrefs::GetInt(Key("UnlockCarNo"), 0); }
void GameData::Jeep::UnlockCarNo(int v) const { PlayerPrefs::SetInt(Key("UnlockCarNo"), v); }
// Indexed per car, as in "TotalVideoForCarUnlock3". TotalVideosForCarUnlock, with an s, is a
// separate value under one fixed key.
int GameData::Jeep::TotalVideoForCarUnlock() const { return PlayerPrefs::GetInt(Key("TotalVideoForCarUnlock"), 0); }
void GameData::Jeep::TotalVideoForCarUnlock(int v) const { PlayerPrefs::SetInt(Key("TotalVideoForCarUnlock"), v); }
int GameData::Jeep::TryBusID() const { return PlayerPrefs::GetInt(Key("TryBusID"), 0); }
void GameData::Jeep::TryBusID(int v) const { PlayerPrefs::SetInt(Key("TryBusID"), v); }

int GameData::TotalCash() { return PlayerPrefs::GetInt("TotalCash", 0); }
// Neither capped nor checked for sign here; CoinPackGrant caps its sum before writing.
void GameData::TotalCash(int v) { PlayerPrefs::SetInt("TotalCash", v); }
// The default applies only while the key is missing, so a saved 0 stays 0 and does not turn into
// 2.
int GameData::CurrentQulity() { return PlayerPrefs::GetInt("CurrentQulity", 2); }
void GameData::CurrentQulity(int v) { PlayerPrefs::SetInt("CurrentQulity", v); }
int GameData::CurrentControl() { return PlayerPrefs::GetInt("CurrentControl", 0); }
void GameData::CurrentControl(int v) { PlayerPrefs::SetInt("CurrentControl", v); }
float GameData::CurrentVolume() { return PlayerPrefs::GetFloat("CurrentVolume", 1.0f); }
void GameData::CurrentVolume(float v) { PlayerPrefs::SetFloat("CurrentVolume", v); }
int GameData::AfterOverView() { return PlayerPrefs::GetInt("AfterOverView", 0); }
void GameData::AfterOverView(int v) { PlayerPrefs::SetInt("AfterOverView", v); }

int GameData::FirstOpen() { return PlayerPrefs::GetInt("FirstOpen", 0); }
void GameData::FirstOpen(int v) { PlayerPrefs::SetInt("FirstOpen", v); }
int GameData::UnlockChapter() { return PlayerPrefs::GetInt("UnlockChapter", 0); }
void GameData::UnlockChapter(int v) { PlayerPrefs::SetInt("UnlockChapter", v); }
int GameData::UnlockWeather() { return PlayerPrefs::GetInt("UnlockWeather", 0); }
void GameData::UnlockWeather(int v) { PlayerPrefs::SetInt("UnlockWeather", v); }
int GameData::TryBusID() { return CurrentJeep().TryBusID(); }
void GameData::TryBusID(int v) { CurrentJeep().TryBusID(v); }
int GameData::PassengerTicketCollection() { return PlayerPrefs::GetInt("PassengerTicketCollection", 0); }
void GameData::PassengerTicketCollection(int v) { PlayerPrefs::SetInt("PassengerTicketCollection", v); }
int GameData::SoundSetting() { return PlayerPrefs::GetInt("SoundSetting", 1); }
void GameData::SoundSetting(int v) { PlayerPrefs::SetInt("SoundSetting", v); }
// A profile that has not saved this starts with 2, so changing the default changes what such
// players see.
int GameData::TotalBooster() { return PlayerPrefs::GetInt("TotalBooster", 2); }
void GameData::TotalBooster(int v) { PlayerPrefs::SetInt("TotalBooster", v); }
float GameData::BoosterSliderValue() { return PlayerPrefs::GetFloat("BoosterSliderValue", 1.0f); }
void GameData::BoosterSliderValue(float v) { PlayerPrefs::SetFloat("BoosterSliderValue", v); }
int GameData::CurrentVideoIndex() { return PlayerPrefs::GetInt("CurrentVideoIndex", 0); }
void GameData::CurrentVideoIndex(int v) { PlayerPrefs::SetInt("CurrentVideoIndex", v); }
// Takes two store reads, the index and then the record: with CurrentVideoIndex at 1 the key is
// "TotalVideosForCards1".
int GameData::TotalVideosForCards() { return PlayerPrefs::GetInt(VideoCardKey("TotalVideosForCards"), 0); }
void GameData::TotalVideosForCards(int v) { PlayerPrefs::SetInt(VideoCardKey("TotalVideosForCards"), v); }
int GameData::TotalVideosForCarUnlock() { return PlayerPrefs::GetInt("TotalVideosForCarUnlock", 0); }
void GameData::TotalVideosForCarUnlock(int v) { PlayerPrefs::SetInt("TotalVideosForCarUnlock", v); }
int GameData::ShopCarUnlock() { return PlayerPrefs::GetInt("ShopCarUnlock", 0); }
void GameData::ShopCarUnlock(int v) { PlayerPrefs::SetInt("ShopCarUnlock", v); }
int GameData::DailyReardCarUnlock() { return PlayerPrefs::GetInt("DailyReardCarUnlock", 0); }
void GameData::DailyReardCarUnlock(int v) { PlayerPrefs::SetInt("DailyReardCarUnlock", v); }

} // namespace wt
