# Run with cmake -P: the symbol prefixes of a few class names.
include(${CMAKE_CURRENT_LIST_DIR}/../JniName.cmake)

foreach(case
    "org/zuka/memory/ZukaActivity=Java_org_zuka_memory_ZukaActivity"
    "org/my_studio/Game=Java_org_my_1studio_Game"
    "Top=Java_Top"
    "org/zuka/Outer$Inner=Java_org_zuka_Outer_00024Inner")
  string(FIND "${case}" "=" at)
  string(SUBSTRING "${case}" 0 ${at} class)
  math(EXPR from "${at} + 1")
  string(SUBSTRING "${case}" ${from} -1 expected)
  zuka_jni_symbol_prefix(got "${class}")
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "${class}: got ${got}, expected ${expected}")
  endif()
endforeach()
message(STATUS "JNI symbol prefixes: ok")
