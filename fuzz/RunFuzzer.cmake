# Runs one fuzz target for SECONDS on a fresh copy of its seed corpus in WORK, so that the
# repository's seeds are never written; a crashing input is kept in WORK/crashes.
#   cmake -DFUZZER=<target> -DSEEDS=<seed folder> -DWORK=<folder> -DSECONDS=<n> -P RunFuzzer.cmake
foreach(variable FUZZER SEEDS WORK SECONDS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/crashes)
file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)

execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
            -print_final_stats=1 -artifact_prefix=${WORK}/crashes/ ${WORK}/corpus
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(GLOB found ${WORK}/crashes/*)
    message(FATAL_ERROR "the fuzzer stopped with ${result}; inputs kept: ${found}")
endif()
