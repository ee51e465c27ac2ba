# Qt tests run on the offscreen platform, so ctest needs no display, with a private runtime
# folder, data folder and config folder so that no test reaches the user's own drink database
# or bar.
set(TAPWRIGHT_TEST_RUNTIME ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${TAPWRIGHT_TEST_RUNTIME})
file(CHMOD ${TAPWRIGHT_TEST_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(TAPWRIGHT_TEST_DATA_HOME ${CMAKE_BINARY_DIR}/test-data-home)
file(MAKE_DIRECTORY ${TAPWRIGHT_TEST_DATA_HOME})
set(TAPWRIGHT_TEST_CONFIG_HOME ${CMAKE_BINARY_DIR}/test-config-home)
file(MAKE_DIRECTORY ${TAPWRIGHT_TEST_CONFIG_HOME})

function(tapwright_add_qt_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} test_support Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${TAPWRIGHT_TEST_RUNTIME};XDG_DATA_HOME=${TAPWRIGHT_TEST_DATA_HOME};XDG_CONFIG_HOME=${TAPWRIGHT_TEST_CONFIG_HOME};QT_ASSUME_STDERR_HAS_CONSOLE=1"
        TIMEOUT 120)
endfunction()
