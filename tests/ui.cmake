# SPDX-License-Identifier: GPL-3.0-or-later
rk_qtest(window_test window_test.cpp)
target_link_libraries(window_test PRIVATE ui)

# The real window on an X server of its own.
find_program(XVFB_RUN xvfb-run REQUIRED)
add_executable(window_screen_test window_screen_test.cpp)
target_link_libraries(window_screen_test PRIVATE ui Qt6::Test)
add_test(NAME window_screen_test
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:window_screen_test>)
set_tests_properties(window_screen_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=xcb)

rk_qtest(fit_window_test fit_window_test.cpp)
target_link_libraries(fit_window_test PRIVATE ui)
