# `cmake --graphviz` draws the layers only, without the test programs and their libraries.
set(GRAPHVIZ_IGNORE_TARGETS "_tests$" "^GTest::" "^Threads::" "^benchmark::" "_bench$" "_fuzzer$")
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
