# Writes a C++ source that holds the serve page's files as byte arrays, so the
# tool serves them offline. Run as: cmake -DOUT=file.cpp -DPAGE_DIR=dir -P EmbedPage.cmake
set(body "// Generated from cli/page/ by cmake/EmbedPage.cmake: edit those files instead.\n#include \"cli/ServePage.h\"\n")
foreach(pair "index.html:servePageHtml" "app.css:servePageCss" "app.js:servePageScript")
  string(REPLACE ":" ";" parts "${pair}")
  list(GET parts 0 name)
  list(GET parts 1 function)
  file(READ "${PAGE_DIR}/${name}" hex HEX)
  # Bytes as 0xNN, then a terminating zero: the page is text and holds no NUL.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "\nconst char *${function}() {\n  static const unsigned char kBytes[] = {\n${bytes}0x00};\n"
         "  return reinterpret_cast<const char *>(kBytes);\n}\n")
endforeach()
# Rewrite only on change, so that a configure run does not rebuild the tool.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL body)
  file(WRITE "${OUT}" "${body}")
endif()
