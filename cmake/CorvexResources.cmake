include_guard(GLOBAL)

# corvex_add_resources(<target> <script.rc>)
#
# Compiles a resource script with rescomp into an object library <target>
# that defines winlayer::Resources(). Linking it puts the definition into the
# program itself, so it is found whatever order the static libraries that
# read it come in. The script, every file it includes and every picture it embeds are
# recorded as dependencies, so editing any of them rebuilds the library.
function(corvex_add_resources target script)
  get_filename_component(script_path "${script}" ABSOLUTE)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  set(depfile "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp.d")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND rescomp "${script_path}" -o "${source}" --depfile "${depfile}"
    DEPENDS rescomp "${script_path}"
    DEPFILE "${depfile}"
    COMMENT "Compiling resource script ${script}"
    VERBATIM)
  add_library(${target} OBJECT "${source}")
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
endfunction()
