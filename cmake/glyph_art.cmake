# mestul_glyph_art(OUTPUT): writes OUTPUT, a source holding the glyph art of
# src/hangul/glyphs/*.txt as text (hangul/glyph_art.cpp.in), which the hangul
# engine parses on first use.  An edited art file configures again.
function(mestul_glyph_art output)
  set(hangul "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/hangul")
  file(GLOB glyph_art CONFIGURE_DEPENDS "${hangul}/glyphs/*.txt")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${glyph_art})
  set(art_entries "")
  foreach(art ${glyph_art})
    get_filename_component(table ${art} NAME_WE)
    file(READ ${art} text)
    string(APPEND art_entries "    {\"${table}\", R\"MESTULART(${text})MESTULART\"},\n")
  endforeach()
  configure_file("${hangul}/glyph_art.cpp.in" "${output}" @ONLY)
endfunction()
