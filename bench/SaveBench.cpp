// The cost of sealing and opening the profile record (key derivation plus cipher), of the bare
// cipher per block, and of our cipher beside libmcrypt's "rijndael-256" on the same blocks. The
// profile's whole save and load, with the file: ProfileBench.cpp.
#include <benchmark/benchmark.h>
#include <mcrypt.h>

#include <chrono>

#include "data/Rijndael256.h"
#include "data/Security.h"
#include "data/UserData.h"

namespace {

const std::string Record =
    Orvo::UserData{1234, "chick", {"chick", "duck", "cat", "pig", "cow"}, 87, {}}.ToJson();

void BM_SealProfileRecord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Orvo::Security::Encrypt(Record, "Kwol7395"));
}
BENCHMARK(BM_SealProfileRecord)->Unit(benchmark::kMicrosecond);

void BM_OpenProfileRecord(benchmark::State& state) {
    const std::string sealed = *Orvo::Security::Encrypt(Record, "Kwol7395").text;
    for (auto _ : state) benchmark::DoNotOptimize(Orvo::Security::Decrypt(sealed, "Kwol7395"));
}
BENCHMARK(BM_OpenProfileRecord)->Unit(benchmark::kMicrosecond);

void BM_Rijndael256Block(benchmark::State& state) {
    const Orvo::Rijndael256 cipher(Orvo::Rijndael256::Key{});
    Orvo::Rijndael256::Block block{};
    for (auto _ : state) {
        cipher.EncryptBlock(block, block);
        benchmark::DoNotOptimize(block);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(block.size()));
}
BENCHMARK(BM_Rijndael256Block);

// 4 KB (about a save file) encrypted and decrypted block by block, by ours and by libmcrypt in
// turn within each iteration, so both see the same machine. `ratio` is libmcrypt's time over
// ours: 2 means ours takes half as long.
void BM_Rijndael256VsMcrypt(benchmark::State& state) {
    constexpr size_t kBlocks = 128;
    Orvo::Rijndael256::Key key;
    for (size_t i = 0; i < key.size(); ++i) key[i] = uint8_t(i * 7 + 1);
    const Orvo::Rijndael256 ours(key);
    MCRYPT theirs =
        mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("ecb"), nullptr);
    if (theirs == MCRYPT_FAILED || mcrypt_generic_init(theirs, key.data(), int(key.size()), nullptr) < 0) {
        state.SkipWithError("libmcrypt has no rijndael-256");
        return;
    }
    std::vector<Orvo::Rijndael256::Block> blocks(kBlocks);
    std::vector<uint8_t> bytes(kBlocks * Orvo::Rijndael256::BlockSize);
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, theirsTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (auto& b : blocks) ours.EncryptBlock(b, b);
        for (auto& b : blocks) ours.DecryptBlock(b, b);
        benchmark::DoNotOptimize(blocks.data());
        const auto middle = Clock::now();
        mcrypt_generic(theirs, bytes.data(), int(bytes.size()));
        mdecrypt_generic(theirs, bytes.data(), int(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
        const auto end = Clock::now();
        oursTime += middle - start;
        theirsTime += end - middle;
    }
    mcrypt_generic_deinit(theirs);
    mcrypt_module_close(theirs);
    const double blockRuns = double(state.iterations()) * double(2 * kBlocks);
    state.counters["ours_ns_per_block"] =
        std::chrono::duration<double, std::nano>(oursTime).count() / blockRuns;
    state.counters["mcrypt_ns_per_block"] =
        std::chrono::duration<double, std::nano>(theirsTime).count() / blockRuns;
    state.counters["ratio"] =
        std::chrono::duration<double>(theirsTime) / std::chrono::duration<double>(oursTime);
}
BENCHMARK(BM_Rijndael256VsMcrypt)->Unit(benchmark::kMicrosecond);

}  // namespace
