# Writes the page's service worker (SERVICE_WORKER) from its template (TEMPLATE) with this build's
# files (FILES, separated by commas, in the folder DIST) and their SHA-256 filled in, and the
# build's id: the start of the SHA-256 of that list and the template, so that any changed file
# makes a new id, and the browser, seeing a changed worker, fetches the new build whole. Run by the
# browser build once every file is in DIST, and by the browser test to make a second build out of
# a changed copy:
#   cmake -DDIST=dist -DFILES=index.html,page.js,... -DTEMPLATE=web/service_worker.js.in
#         -DSERVICE_WORKER=dist/service-worker.js -P web/write_service_worker.cmake
foreach(setting DIST FILES TEMPLATE SERVICE_WORKER)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "write_service_worker.cmake: ${setting} is not set")
  endif()
endforeach()

string(REPLACE "," ";" FILES "${FILES}")
list(SORT FILES)
file(SHA256 "${TEMPLATE}" template_hash)
set(listing "template ${template_hash}\n")
set(LE_BUILD_FILES "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${DIST}/${file}")
    message(FATAL_ERROR "write_service_worker.cmake: ${DIST}/${file} is missing")
  endif()
  file(SHA256 "${DIST}/${file}" hash)
  string(APPEND LE_BUILD_FILES "\n  '${file}': '${hash}',")
  string(APPEND listing "${file} ${hash}\n")
endforeach()
string(SHA256 listing_hash "${listing}")
string(SUBSTRING "${listing_hash}" 0 16 LE_BUILD_ID)
configure_file("${TEMPLATE}" "${SERVICE_WORKER}" @ONLY)
