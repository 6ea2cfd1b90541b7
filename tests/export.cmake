# SPDX-License-Identifier: GPL-3.0-or-later
rk_gtest(export_test export_test.cpp GermanTool.cpp)
target_link_libraries(export_test PRIVATE Qt6::Gui)
target_compile_definitions(export_test PRIVATE EXPORT_TOOL="$<TARGET_FILE:rotationskurven-export>"
                           SPARC_DIR="${PROJECT_SOURCE_DIR}/galaxies/data/sparc")
add_dependencies(export_test rotationskurven-export)

rk_gtest(output_set_test output_set_test.cpp)
target_link_libraries(output_set_test PRIVATE exporter)

rk_gtest(number_writers_test number_writers_test.cpp)
target_link_libraries(number_writers_test PRIVATE exporter)

rk_gtest(sparc_export_test sparc_export_test.cpp GermanTool.cpp)
target_link_libraries(sparc_export_test PRIVATE Qt6::Gui)
target_compile_definitions(sparc_export_test PRIVATE EXPORT_TOOL="$<TARGET_FILE:rotationskurven-export>")
add_dependencies(sparc_export_test rotationskurven-export)

rk_gtest(export_language_test export_language_test.cpp)
target_link_libraries(export_language_test PRIVATE exporter)
target_compile_definitions(export_language_test PRIVATE EXPORT_TOOL="$<TARGET_FILE:rotationskurven-export>")
add_dependencies(export_language_test rotationskurven-export)

rk_gtest(export_worksheet_test export_worksheet_test.cpp GermanTool.cpp)
target_link_libraries(export_worksheet_test PRIVATE Qt6::Gui)
target_compile_definitions(export_worksheet_test PRIVATE EXPORT_TOOL="$<TARGET_FILE:rotationskurven-export>")
add_dependencies(export_worksheet_test rotationskurven-export)
