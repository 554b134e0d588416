# zuka_jni_symbol_prefix(OUT CLASS): the prefix of the exported symbols of the native
# methods of Java class CLASS (slash form, e.g. org/zuka/memory/ZukaActivity), by the
# JNI rule: "Java_", then the class name with "_" as "_1", "$" as "_00024" and "/" as
# "_". Names outside ASCII letters, digits, "_" and "$" are refused.
function(zuka_jni_symbol_prefix out class)
  if(NOT class MATCHES "^[A-Za-z_$][A-Za-z0-9_$]*(/[A-Za-z_$][A-Za-z0-9_$]*)*$")
    message(FATAL_ERROR "\"${class}\" is not a Java class name in slash form (such as org/zuka/memory/ZukaActivity)")
  endif()
  string(REPLACE "_" "_1" mangled "${class}")
  string(REPLACE "$" "_00024" mangled "${mangled}")
  string(REPLACE "/" "_" mangled "${mangled}")
  set(${out} "Java_${mangled}" PARENT_SCOPE)
endfunction()
