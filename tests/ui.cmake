# SPDX-License-Identifier: GPL-3.0-or-later
rk_qtest(window_test window_test.cpp)
target_link_libraries(window_test PRIVATE ui)

# The real window on an X server of its own. The tests on a virtual X server carry the label
# "display": only they may get a second run in scripts/test.sh, when the server or the window
# manager did not settle in time.
find_program(XVFB_RUN xvfb-run REQUIRED)
add_executable(window_screen_test window_screen_test.cpp)
target_link_libraries(window_screen_test PRIVATE ui Qt6::Test)
add_test(NAME window_screen_test
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:window_screen_test>)
set_tests_properties(window_screen_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=xcb LABELS display)

rk_qtest(fit_window_test fit_window_test.cpp)
target_link_libraries(fit_window_test PRIVATE ui)
add_test(NAME fit_window_test_without_sparc COMMAND fit_window_test gasWithoutItsFiles)
set_tests_properties(fit_window_test_without_sparc PROPERTIES ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen;ROTATIONSKURVEN_SPARC_DIR=${CMAKE_CURRENT_BINARY_DIR}/no-sparc-here")

# The window as the program opens it, maximised by a window manager on the screens schools
# use: size, desktop scaling, task bar height, and whether the layout shows at its designed
# size or scaled down.
add_executable(window_fit_test window_fit_test.cpp)
target_link_libraries(window_fit_test PRIVATE ui Qt6::Test)
foreach(screen 1024x768:1:40:scaled 1280x800:1.25:40:scaled 1366x768:1.5:40:scaled
               1024x768:1.5:40:scaled 1920x1080:1.5:40:scaled 1920x1080:1:40:designed
               1280x1024:1:0:designed 1280x1024:1:40:designed 3840x2160:2:40:designed)
  string(REPLACE ":" ";" parts ${screen})
  list(GET parts 0 size)
  list(GET parts 1 scale)
  list(GET parts 2 taskbar)
  list(GET parts 3 shown)
  add_test(NAME window_fit_test_${size}_${scale}_${taskbar}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/on-screen.sh ${size} ${scale} ${taskbar}
                   $<TARGET_FILE:window_fit_test>)
  set_tests_properties(window_fit_test_${size}_${scale}_${taskbar} PROPERTIES
                       ENVIRONMENT WINDOW_FIT_SHOWN=${shown} LABELS display)
endforeach()

rk_qtest(sparc_window_test sparc_window_test.cpp)
target_link_libraries(sparc_window_test PRIVATE ui)
rk_qtest(sparc_student_test sparc_student_test.cpp)
target_link_libraries(sparc_student_test PRIVATE ui)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/corrupt-sparc/NGC0000_rotmod.dat "# no distance here\n1 2 3 4 5 6 7 8\n")
foreach(folder no-sparc-here corrupt-sparc)
  add_test(NAME sparc_window_test_${folder} COMMAND sparc_window_test catalogueProblemShown)
  set_tests_properties(sparc_window_test_${folder} PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen;ROTATIONSKURVEN_SPARC_DIR=${CMAKE_CURRENT_BINARY_DIR}/${folder}")
endforeach()

# The SPARC window opened from the main window under a window manager, on the least screens it
# is made for (1024 × 768, and 1280 × 800 at 125 %: 1024 × 640 logical) and on a large one.
add_executable(sparc_window_screen_test sparc_window_screen_test.cpp)
target_link_libraries(sparc_window_screen_test PRIVATE ui Qt6::Test)
foreach(screen 1024x768:1 1280x800:1.25 1920x1080:1)
  string(REPLACE ":" ";" parts ${screen})
  list(GET parts 0 size)
  list(GET parts 1 scale)
  add_test(NAME sparc_window_screen_test_${size}_${scale}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/on-screen.sh ${size} ${scale} 40
                   $<TARGET_FILE:sparc_window_screen_test>)
  set_tests_properties(sparc_window_screen_test_${size}_${scale} PROPERTIES LABELS display)
endforeach()

# Not a test: scripts/screenshots.sh takes the README's pictures of the SPARC window with it.
add_executable(sparc_window_pictures sparc_window_pictures.cpp)
target_link_libraries(sparc_window_pictures PRIVATE ui Qt6::Test)

rk_qtest(task_panel_test task_panel_test.cpp)
target_link_libraries(task_panel_test PRIVATE ui)
target_compile_definitions(task_panel_test PRIVATE ROTATIONSKURVEN_DOCS="${PROJECT_SOURCE_DIR}/docs")

rk_qtest(lesson_window_test lesson_window_test.cpp)
target_link_libraries(lesson_window_test PRIVATE ui)

rk_gtest(window_arguments_test window_arguments_test.cpp)
target_link_libraries(window_arguments_test PRIVATE ui)

rk_qtest(projector_test projector_test.cpp)
target_link_libraries(projector_test PRIVATE ui)
# Without a window manager, on a screen smaller than the layout.
add_test(NAME projector_test_bare_x
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1366x768x24" $<TARGET_FILE:projector_test> opensWithinTheScreen)
set_tests_properties(projector_test_bare_x PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=xcb LABELS display)
