# Writes a linker dynamic list of the program's symbols a module uses: every
# symbol of the project's namespace the module LIBRARY leaves undefined.
#   cmake -DNM=nm -DLIBRARY=module.so -DOUTPUT=module.list -P dynamic_list.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${NM}" -D --undefined-only --without-symbol-versions --format=just-symbols "${LIBRARY}"
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" symbols "${symbols}")
set(list "{\n")
foreach(symbol ${symbols})
  if(symbol MATCHES "6mestul")
    string(APPEND list "  ${symbol};\n")
  endif()
endforeach()
string(APPEND list "};\n")
file(WRITE "${OUTPUT}.new" "${list}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
