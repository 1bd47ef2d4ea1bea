# Turns the menus of a resource script into the body of a menu configuration file, written as resource data.
#
#   awk -v main=ID -v context=ID -v output=FILE -f menu_image.awk SCRIPT
#
# The script has one statement to a line. Command IDs are copied as they are spelt, and so are conditionals, for
# the resource compiler to resolve. DYNAMICITEM("text", "category", "command") stands for a dynamic command,
# and the text "-" for a separator. A line that cannot be converted stops the build.

function fail(reason) {
    printf "%s:%d: %s\n", FILENAME, FNR, reason >"/dev/stderr"
    failed = 1
    exit 1
}

function counted(text) {
    if (text ~ /\\/ || length(text) > 254) fail("a menu text must be short, with no escape and no shortcut key")
    return sprintf("\"\\%03o%s\"", length(text), text)
}

function add(data) { body[menu] = body[menu] data "\n" }
function add_item(text, rest) { add(ITEM ", " counted(text) ", " rest ",") }

BEGIN { ITEM = 11; END_OF_MENU = 13; CONTEXT_MENUS = 15 }

$2 == "MENU" && ($1 == main || $1 == context) { menu = $1; next }
menu == "" || NF == 0 || $1 ~ /^\/\// { next }

{ parts = split($0, quoted, "\"") }

/^#(if|else|endif)/ { add($0); next }
$1 == "BEGIN" { depth++; next }
$1 == "END" { if (--depth) add(END_OF_MENU ","); else menu = ""; next }
$1 == "POPUP" && parts == 3 { add_item(quoted[2], "0L"); next }
$1 == "MENUITEM" && $2 == "SEPARATOR" { add_item("-", "0L"); next }
$1 == "MENUITEM" && parts == 3 && quoted[3] ~ /^, *[A-Za-z0-9_]+ *$/ {
    add_item(quoted[2], substr(quoted[3], 2) ", 0")
    next
}
$1 ~ /^DYNAMICITEM\(/ && parts == 7 {
    add_item(quoted[2], "0xFFFFFFFFL, " counted(quoted[6]) ", " counted(quoted[4]))
    next
}
{ fail("this line cannot go into a factory image") }

END {
    if (failed) exit 1
    if (!(main in body) || !(context in body)) fail("the menus " main " and " context " are both needed")
    print body[main] CONTEXT_MENUS ",\n" body[context] END_OF_MENU >output
}
