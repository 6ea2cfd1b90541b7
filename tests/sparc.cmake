# SPDX-License-Identifier: GPL-3.0-or-later
rk_gtest(galaxy_model_test galaxy_model_test.cpp)
target_include_directories(galaxy_model_test PRIVATE ${ALGLIB_INCLUDE_DIRS})
target_link_libraries(galaxy_model_test PRIVATE model ${ALGLIB_LIB})

rk_gtest(rotmod_test rotmod_test.cpp)
target_link_libraries(rotmod_test PRIVATE galaxies texts)

rk_gtest(galaxy_fit_test galaxy_fit_test.cpp)
target_link_libraries(galaxy_fit_test PRIVATE galaxies)

rk_gtest(sparc_session_test sparc_session_test.cpp)
target_link_libraries(sparc_session_test PRIVATE galaxies)

rk_gtest(gas_test gas_test.cpp)
target_link_libraries(gas_test PRIVATE chart)

rk_gtest(lesson_test lesson_test.cpp)
target_link_libraries(lesson_test PRIVATE galaxies)
target_compile_definitions(lesson_test PRIVATE ROTATIONSKURVEN_README="${PROJECT_SOURCE_DIR}/README.md")
