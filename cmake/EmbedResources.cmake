# Writes a C++ source that adds each JSON file under ROOT to the toolkit's resources under its path
# without extension ("Loomwork/ListViews/NameItemCreatorView"). Run as a script:
#   cmake -DROOT=... -DOUTPUT=... -DFUNCTION=... -P EmbedResources.cmake
file(GLOB_RECURSE resource_files RELATIVE ${ROOT} ${ROOT}/*.json)
list(SORT resource_files)
set(body "")
foreach(file ${resource_files})
    file(READ ${ROOT}/${file} text)
    string(REGEX REPLACE "\\.json$" "" path ${file})
    # A raw literal whose delimiter cannot occur in JSON text.
    string(APPEND body "    Resources::Add(\"${path}\", R\"~~~(${text})~~~\");\n")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from the resource folder at build time; do not edit.
#include \"vantorel/platform/toolkit/Templates.h\"

namespace Vantorel::Platform::Toolkit {

void ${FUNCTION}() {
${body}}

} // namespace Vantorel::Platform::Toolkit
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
