# Writes the coded cells of a one-image screen image file as a C++ initialiser
# list, for a picture built into the program.
# cmake -DPICTURE=FILE.PIC -DOUTPUT=FILE.inc -P EmbedPictureCells.cmake
#
# Record 0 is the directory, record 1 the image's header (its bytes 9 and 10
# hold the size of the coded cells), and the coded cells follow.
file(READ ${PICTURE} size_hex OFFSET 25 LIMIT 2 HEX)
string(SUBSTRING ${size_hex} 0 2 low)
string(SUBSTRING ${size_hex} 2 2 high)
math(EXPR size "0x${high}${low}")
file(READ ${PICTURE} cells OFFSET 32 LIMIT ${size} HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," cells "${cells}")
get_filename_component(source ${PICTURE} NAME)
file(WRITE ${OUTPUT}.tmp "// Generated in the build from ${source}: do not edit.\n${cells}\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
