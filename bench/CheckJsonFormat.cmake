# Runs one quick benchmark with --benchmark_format=json and fails unless
# standard output is one JSON document naming it.
execute_process(
    COMMAND ${BENCH} --benchmark_format=json --benchmark_filter=^BM_RewardStep$
            --benchmark_min_time=0.01
    OUTPUT_VARIABLE out
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "inkwarden-bench ended with ${status}:\n${out}")
endif()
string(JSON name ERROR_VARIABLE error GET "${out}" benchmarks 0 name)
if(error OR NOT name STREQUAL "BM_RewardStep")
  message(FATAL_ERROR "not the library's JSON (${error}):\n${out}")
endif()
