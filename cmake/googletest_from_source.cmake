# GoogleTest and GoogleMock built from Debian's googletest source package
# (/usr/src/googletest) with the project's compiler, for a cross build, where
# the build machine's libraries cannot be linked. The targets are the ones
# find_package(GTest) gives: GTest::gtest, GTest::gtest_main, GTest::gmock.
set(SOVAKI_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's source, built for a cross build")
if(NOT EXISTS ${SOVAKI_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest source in ${SOVAKI_GOOGLETEST_SOURCE}: "
                      "install Debian's googletest package (scripts/install-deps.sh --test)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SOVAKI_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Not our code: its warnings are not ours to fail on.
foreach(target gtest gtest_main gmock gmock_main)
  set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
endforeach()
