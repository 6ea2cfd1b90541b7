# SPDX-License-Identifier: GPL-3.0-or-later
rk_gtest(model_test model_test.cpp)
target_link_libraries(model_test PRIVATE model)

rk_gtest(budget_test budget_test.cpp)
target_link_libraries(budget_test PRIVATE galaxies)

rk_gtest(plotter_test plotter_test.cpp)
target_link_libraries(plotter_test PRIVATE chart)
# The estimated rows once more with each instruction set's kernel.
foreach(set sse2 avx2 avx512)
  add_test(NAME EstimatedRows.${set} COMMAND plotter_test --gtest_filter=EstimatedRows.*)
  set_tests_properties(EstimatedRows.${set} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ROTATIONSKURVEN_SIMD=${set}" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()

rk_gtest(domain_test domain_test.cpp)
target_link_libraries(domain_test PRIVATE chart texts)

rk_gtest(fit_test fit_test.cpp)
target_link_libraries(fit_test PRIVATE galaxies texts)

rk_gtest(classroom_session_test classroom_session_test.cpp)
target_link_libraries(classroom_session_test PRIVATE galaxies)

rk_gtest(setting_file_test setting_file_test.cpp)
target_link_libraries(setting_file_test PRIVATE setting)
