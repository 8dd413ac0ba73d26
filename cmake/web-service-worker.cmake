# Writes the browser build's service worker (web/sw.js with the build's files and content hash
# filled in) into the build folder, after the link: a new build is a new hash, so browsers that
# have the game take the new files on the next start.
#   cmake -DTEMPLATE=web/sw.js -DFOLDER=build-web "-DFILES=index.html;orvo.js;..." -P web-service-worker.cmake
set(hashes "")
set(listed "'./'")
foreach(file ${FILES})
  file(SHA256 ${FOLDER}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 ORVO_BUILD "${hashes}")
string(SUBSTRING ${ORVO_BUILD} 0 16 ORVO_BUILD)
set(ORVO_FILES ${listed})
configure_file(${TEMPLATE} ${FOLDER}/sw.js @ONLY)
