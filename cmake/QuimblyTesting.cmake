# quimbly_add_test(<Name> SOURCES <files...> LIBS <targets...> LABELS <labels...> [QML] [TIMEOUT <s>])
# Builds tests/<subsystem>/<Name>.cpp into one executable and registers it with ctest. Tests run
# offscreen with isolated HOME and XDG folders (scripts/with-services supplies the services).
function(quimbly_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test quimbly_warnings ${T_LIBS})
  target_compile_definitions(${name} PRIVATE QUIMBLY_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;${T_ENV}")
  # Tests with audio share the one test sound server and its microphone: one at a time, even under ctest -j.
  if("audio" IN_LIST T_LABELS)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK test_sound_server)
  endif()
  # The keyring's entries are shared too: tests that write AI keys would see each other's.
  if("keyring" IN_LIST T_LABELS)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK test_keyring)
  endif()
endfunction()
