# One place for how lupdate reads the sources, so the build's update target and the check in
# the tests produce the same .ts files. No line numbers: a text moving in its file changes no
# translation file.
set(TAPWRIGHT_LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines)
set(TAPWRIGHT_TRANSLATIONS de es fr)
# The program's texts are English; English needs only its plural forms.
set(TAPWRIGHT_ENGLISH_TS ${PROJECT_SOURCE_DIR}/translations/tapwright_en.ts)
set(TAPWRIGHT_TS_FILES "")
foreach(language IN LISTS TAPWRIGHT_TRANSLATIONS)
  list(APPEND TAPWRIGHT_TS_FILES ${PROJECT_SOURCE_DIR}/translations/tapwright_${language}.ts)
endforeach()
file(GLOB_RECURSE TAPWRIGHT_TEXT_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(SORT TAPWRIGHT_TEXT_SOURCES)
