# SPDX-License-Identifier: GPL-3.0-or-later
rk_gtest(observed_data_test observed_data_test.cpp)
target_link_libraries(observed_data_test PRIVATE galaxies)

rk_gtest(chart_picture_test chart_picture_test.cpp chart_view_test.cpp GuiApplication.cpp)
target_link_libraries(chart_picture_test PRIVATE chart)

rk_gtest(curve_painting_test curve_painting_test.cpp GuiApplication.cpp)
target_link_libraries(curve_painting_test PRIVATE chart)
