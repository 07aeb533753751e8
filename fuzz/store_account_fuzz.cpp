// The store account file (store.json) as the store sandbox reads it at start: any bytes.
// A damaged file is moved aside and the account starts empty; what is read must write back
// and read again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzScratch.h"
#include "engine/Debug.h"
#include "services/StoreAccount.h"

namespace {

const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = fuzz::MakeScratchDir("account-fuzz");
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wt::Debug::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directories(Dir());
    const std::filesystem::path file = Dir() / "store.json";
    fuzz::WriteInput(file, data, size);
    const wt::StoreAccount account(file);
    const bool movedAside = std::filesystem::exists(Dir() / "store.json.damaged-1");
    if (movedAside && !account.entries(wt::StoreAccount::List::Owned).empty()) std::abort();
    std::ofstream(file, std::ios::trunc) << account.ToJson().dump();
    if (wt::StoreAccount(file).ToJson() != account.ToJson()) std::abort();
    return 0;
}
