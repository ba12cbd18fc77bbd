// Save-file write + read with our MS-NRBF writer and reader, for the new profile and a large
// one, next to Mono's .NET-format serialiser on the same profiles (serialise + deserialise in
// memory, timed by the oracle in the same run). Prints the ratio per profile at the end.
#include "engine/serial/nrbf/Reader.h"
#include "engine/serial/nrbf/Writer.h"
#include "tests/oracle/MonoOracle.h"
#include "tests/oracle/SampleProfiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using tf::MonoOracle;
using tf::SampleProfiles;

void writeAndRead(benchmark::State& state, const SampleProfiles::Values& values) {
  const tf::nrbf::Writer writer;
  const auto& shape = MonoOracle::shape();
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = writer.write(shape, values);
    auto read = tf::nrbf::Reader::read(shape, bytes);
    if (!read.ok()) state.SkipWithError("the reader refused our own file");
    size = bytes.size();
    benchmark::DoNotOptimize(read);
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}

// The two halves apart, to see where the time goes.
void SaveWrite_Large(benchmark::State& state) {
  const tf::nrbf::Writer writer;
  const auto values = SampleProfiles::large();
  for (auto _ : state) benchmark::DoNotOptimize(writer.write(MonoOracle::shape(), values));
}
void SaveRead_Large(benchmark::State& state) {
  const auto bytes = tf::nrbf::Writer().write(MonoOracle::shape(), SampleProfiles::large());
  for (auto _ : state) benchmark::DoNotOptimize(tf::nrbf::Reader::read(MonoOracle::shape(), bytes));
}
BENCHMARK(SaveWrite_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveRead_Large)->Unit(benchmark::kMicrosecond);

void SaveWriteRead_NewProfile(benchmark::State& state) { writeAndRead(state, SampleProfiles::newProfile()); }
void SaveWriteRead_Large(benchmark::State& state) { writeAndRead(state, SampleProfiles::large()); }
BENCHMARK(SaveWriteRead_NewProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveWriteRead_Large)->Unit(benchmark::kMicrosecond);

// Keeps the console output and remembers each benchmark's real time in microseconds.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      bool mean = r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean";
      if ((r.run_type == Run::RT_Iteration || mean) && !r.error_occurred)
        micros[r.run_name.function_name] =
            r.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> micros;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::string why;
  auto mono = MonoOracle::build(&why);
  if (!mono) {
    std::printf("Mono comparison skipped: %s\n", why.c_str());
    return 0;
  }
  const std::pair<const char*, SampleProfiles::Values> profiles[] = {
      {"SaveWriteRead_NewProfile", SampleProfiles::newProfile()}, {"SaveWriteRead_Large", SampleProfiles::large()}};
  for (const auto& [name, values] : profiles) {
    auto it = reporter.micros.find(name);
    if (it == reporter.micros.end()) continue;  // filtered out
    auto monoMicros = mono->timeMicros(MonoOracle::describe(values), 2000);
    if (!monoMicros) {
      std::printf("%s: Mono timing failed\n", name);
      continue;
    }
    std::printf("%s: ours %.2f us, Mono %.1f us, %.0fx faster (budget: <= 50 us and >= 10x)\n", name, it->second,
                *monoMicros, *monoMicros / it->second);
  }
  return 0;
}
