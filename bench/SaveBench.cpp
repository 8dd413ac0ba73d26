// The cost of sealing and opening the profile record (key derivation plus cipher) and of the bare
// cipher per block. The profile's whole save and load, with the file: ProfileBench.cpp.
#include <benchmark/benchmark.h>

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

}  // namespace
