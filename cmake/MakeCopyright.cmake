# Writes the Debian copyright file from its template, with the licence texts set
# into it as that format wants them: each line indented by one blank, an empty
# line written as " .".
# Run with -DTEMPLATE= -DOUTPUT= -DOFL=<a font's licence file> and the template's
# @VARIABLES@ (VOIDARC_LICENSE_TEXT already in that form).

# The SIL Open Font License's own text, from the licence file of a font.
file(READ "${OFL}" licence)
string(FIND "${licence}" "SIL OPEN FONT LICENSE" start)
if(start LESS 0)
  message(FATAL_ERROR "${OFL} does not hold the SIL Open Font License")
endif()
string(SUBSTRING "${licence}" ${start} -1 licence)
string(REPLACE "\r" "" licence "${licence}")
string(STRIP "${licence}" licence)
string(REGEX REPLACE "[ \t]+\n" "\n" licence "${licence}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
set(VOIDARC_OFL_TEXT " ${licence}")

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
