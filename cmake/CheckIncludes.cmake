# Fails when a room of the library includes a room that it does not link. tests/CMakeLists.txt runs it for each room,
# with FOLDER and ALLOWED (room names between commas).

string(REPLACE "," "|" allowed "${ALLOWED}")
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "\"menus/(${allowed})/")
    if(includes)
        message(SEND_ERROR "${file} may not ${includes}")
    endif()
endforeach()
