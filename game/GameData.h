#pragma once

#include <string>
#include <string_view>

namespace wt {

// The player's progress and settings, read from and written to the preference store
// on every access; nothing is cached. Keys and defaults are a persistent format.
// Each property is a pair of overloads: no argument reads, one argument writes.
class GameData {
public:
    // Per chapter: the key ends in the current CurrentChapter.
    static int CurrentLevelNo();
    static void CurrentLevelNo(int value);
    static int UnlockLevel();
    static void UnlockLevel(int value);
    static int CurrentChapter();
    static void CurrentChapter(int value);

    static int CurrentCarNo();
    static void CurrentCarNo(int value);
    // Per jeep: the key ends in the current CurrentCarNo.
    static int UnlockCarNo();
    static void UnlockCarNo(int value);
    static int TotalVideoForCarUnlock();
    static void TotalVideoForCarUnlock(int value);

    // One jeep's record under the same keys, whichever jeep CurrentCarNo names.
    class Jeep {
    public:
        explicit Jeep(int car) : car_(car) {}
        int UnlockCarNo() const;
        void UnlockCarNo(int value) const;
        int TotalVideoForCarUnlock() const;
        void TotalVideoForCarUnlock(int value) const;
        int TryBusID() const;
        void TryBusID(int value) const;

    private:
        std::string Key(std::string_view base) const;
        int car_;
    };
    static Jeep CurrentJeep() { return Jeep(CurrentCarNo()); }

    static int TotalCash();
    static void TotalCash(int value);
    static int CurrentQulity();
    static void CurrentQulity(int value);
    static int CurrentControl();
    static void CurrentControl(int value);
    static float CurrentVolume();
    static void CurrentVolume(float value);
    static int AfterOverView();
    static void AfterOverView(int value);

    // Declared by the game's format but read by no screen.
    static int FirstOpen();
    static void FirstOpen(int value);
    static int UnlockChapter();
    static void UnlockChapter(int value);
    static int UnlockWeather();
    static void UnlockWeather(int value);
    static int TryBusID();
    static void TryBusID(int value);
    static int PassengerTicketCollection();
    static void PassengerTicketCollection(int value);
    static int SoundSetting();
    static void SoundSetting(int value);
    static int TotalBooster();
    static void TotalBooster(int value);
    static float BoosterSliderValue();
    static void BoosterSliderValue(float value);
    static int CurrentVideoIndex();
    static void CurrentVideoIndex(int value);
    // Per video card: the key ends in the current CurrentVideoIndex.
    static int TotalVideosForCards();
    static void TotalVideosForCards(int value);
    static int TotalVideosForCarUnlock();
    static void TotalVideosForCarUnlock(int value);
    static int ShopCarUnlock();
    static void ShopCarUnlock(int value);
    static int DailyReardCarUnlock();
    static void DailyReardCarUnlock(int value);

    // The tow flag kept outside GameData's properties: 1 while the girl's jeep is towed.
    static constexpr std::string_view kHelpKey = "Help";

private:
    static std::string ChapterKey(std::string_view base);
    static std::string VideoCardKey(std::string_view base);
};

} // namespace wt
