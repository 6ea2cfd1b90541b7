# SPDX-License-Identifier: GPL-3.0-or-later
rk_gtest(language_test language_test.cpp GuiApplication.cpp)
target_link_libraries(language_test PRIVATE translations texts Qt6::Gui)

rk_qtest(window_language_test window_language_test.cpp)
target_link_libraries(window_language_test PRIVATE ui)
