# The browser build (Emscripten, WebGL 2, OpenAL, no threads, so any static host serves it). It defines the same
# target names that the desktop build finds through pkg-config and find_package, so every library
# links unchanged; the page, its scripts and the packed assets are set on `orvo` at the end.

# Debian's header-only libraries, seen through a folder of links to just their headers: pointing
# the compiler at /usr/include would mix the host's C library with Emscripten's.
set(ORVO_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${ORVO_WEB_HEADERS})
foreach(header nlohmann glm tiny_gltf.h)
  file(CREATE_LINK /usr/include/${header} ${ORVO_WEB_HEADERS}/${header} SYMBOLIC)
endforeach()
foreach(header stb_image.h stb_image_write.h stb_truetype.h stb_vorbis.h)
  file(CREATE_LINK /usr/include/stb/${header} ${ORVO_WEB_HEADERS}/${header} SYMBOLIC)
endforeach()
# Debian's emcc runs its optimising link steps with the system's Node.js modules (the link of orvo
# gets them below, as its launcher's environment).
set(ENV{NODE_PATH} /usr/share/nodejs)

# Every object can throw. Optimised as one program at the link, the code to download is a tenth
# smaller.
add_compile_options(-fexceptions -flto)
add_link_options(-fexceptions -flto)

# What this Emscripten's standard library lacks or names otherwise.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
# The S-box tables are computed at compile time, past clang's default constexpr step limit.
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine -fconstexpr-steps=100000000)

add_library(orvo_web_headers INTERFACE)
target_include_directories(orvo_web_headers SYSTEM INTERFACE ${ORVO_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS orvo_web_headers)
add_library(glm::glm ALIAS orvo_web_headers)
add_library(PkgConfig::GLFW INTERFACE IMPORTED)
target_link_options(PkgConfig::GLFW INTERFACE -sUSE_GLFW=3)
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_options(PkgConfig::GLES INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::OPENAL INTERFACE openal)
add_library(Threads::Threads INTERFACE IMPORTED)

# The assets as the page downloads them, in build-web/assets: the sounds as Ogg Vorbis, a seventh of
# the WAVs' size (the game reads either), the same bytes from the same WAV; everything else as it
# is. Returns the files in `out`.
function(orvo_web_assets out)
  find_program(SOX sox REQUIRED)
  set(source ${CMAKE_SOURCE_DIR}/assets)
  set(packed ${CMAKE_BINARY_DIR}/assets)
  file(REMOVE_RECURSE ${packed})  # nothing left over from assets since removed
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
  set(outputs)
  foreach(file ${files})
    file(RELATIVE_PATH name ${source} ${file})
    if(name MATCHES "\\.wav$")
      string(REGEX REPLACE "\\.wav$" ".ogg" target ${packed}/${name})
      set(make ${CMAKE_COMMAND} -DSOX=${SOX} -DIN=${file} -DOUT=${target}
               -P ${CMAKE_SOURCE_DIR}/cmake/web-sound.cmake)
    else()
      set(target ${packed}/${name})
      set(make ${CMAKE_COMMAND} -E copy ${file} ${target})
    endif()
    get_filename_component(folder ${target} DIRECTORY)
    add_custom_command(OUTPUT ${target} COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${make} DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/web-sound.cmake VERBATIM)
    list(APPEND outputs ${target})
  endforeach()
  set(${out} ${outputs} PARENT_SCOPE)
endfunction()

# The program becomes orvo.js, orvo.wasm and orvo.data (the assets) beside the page in web/, its
# manifest, icons and service worker, once the root has defined it.
function(orvo_web_page)
  set(page ${CMAKE_SOURCE_DIR}/web)
  orvo_web_assets(assets)
  add_custom_target(orvo_web_assets DEPENDS ${assets})
  # File by file in a fixed (sorted) order: a folder is packed in whatever order the disk lists it,
  # which differs from build to build.
  set(preload)
  foreach(asset ${assets})
    file(RELATIVE_PATH name ${CMAKE_BINARY_DIR}/assets ${asset})
    list(APPEND preload "SHELL:--preload-file ${asset}@/assets/${name}")  # SHELL: keeps repeats
  endforeach()
  add_dependencies(orvo orvo_web_assets)
  # Closure Compiler, as npm installs it for this Emscripten (Debian's is too old for it), makes the
  # JavaScript a third smaller.
  find_program(ORVO_CLOSURE compiler PATHS ${CMAKE_SOURCE_DIR}/node_modules/google-closure-compiler-linux
               NO_DEFAULT_PATH)
  if(NOT ORVO_CLOSURE)
    message(FATAL_ERROR "Closure Compiler is missing: run scripts/install-deps.sh --web")
  endif()
  # The link runs Closure and emcc's own Node.js steps, whichever shell starts the build.
  set_target_properties(orvo PROPERTIES CXX_LINKER_LAUNCHER
    "${CMAKE_COMMAND};-E;env;EM_CLOSURE_COMPILER=${ORVO_CLOSURE};NODE_PATH=$ENV{NODE_PATH}")
  target_link_options(orvo PRIVATE
    --closure=1
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -lidbfs.js
    --pre-js ${page}/storage.js
    -sEXPORTED_FUNCTIONS=_main,_orvo_dump_state,_orvo_page_hidden
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    ${preload}
  )
  # The assets are packed at the link, so a changed one links again.
  set_property(TARGET orvo APPEND PROPERTY LINK_DEPENDS ${page}/storage.js ${assets})
  set_target_properties(orvo PROPERTIES SUFFIX .js)
  set(files index.html page.js page.css manifest.webmanifest
            icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)
  foreach(file ${files})
    configure_file(${page}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
  endforeach()
  # The service worker keeps all of it, and the program, for a start without network; its hash
  # changes with any of them. `orvo_web` is the whole page.
  set(inputs)
  foreach(file ${files})
    list(APPEND inputs ${CMAKE_BINARY_DIR}/${file})
  endforeach()
  list(APPEND files orvo.js orvo.wasm orvo.data)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${page}/sw.js -DFOLDER=${CMAKE_BINARY_DIR} "-DFILES=${files}"
            -P ${CMAKE_SOURCE_DIR}/cmake/web-service-worker.cmake
    DEPENDS orvo ${inputs} ${page}/sw.js ${CMAKE_SOURCE_DIR}/cmake/web-service-worker.cmake VERBATIM)
  add_custom_target(orvo_web ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvo_web_page)
