/*
 * Builds the Info03 about dialog entirely from constant tables and exports one descriptor, info03.
 * The controls table fixes each control's name, kind, geometry, font and colour. The texts table
 * maps control names to caption strings in five languages. The descriptor joins both tables with
 * the window size, heading key, exit tooltip and sound. Names are the only join between the
 * tables, so a control renamed in one must be renamed in the other. The helper constant and both
 * arrays have internal linkage through the anonymous namespace.
 */
#include "infowindow_descriptions.h"

#include "widgets/style.h"

namespace {

// Combined from two ControlFlag bits with OR, so a paragraph label both wraps its words and
// anchors its text at the top left. Label1, Label2 and Label3 all use it, so a change here affects
// all three. The version and title labels set ControlFlag::Bold directly instead.
constexpr int ParagraphFlags = ControlFlag::WordWrap | ControlFlag::TopLeft;

// Info03, about the program: the version line (the same in every language), a title and the
// three paragraphs inside a red-captioned frame. Opened from the web links window.
const ControlSpec info03Controls[] = {
    headingPicture(4215, 975),
    exitPicture(9480),
    {.name = "Label11",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 960,
     .width = 4215,
     .height = 375,
     .text = "Version: 26.51",
     .fontSize = 12,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Navy},
    {.name = "TitelText",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 1440,
     .width = 9810,
     .height = 375,
     .text = "Informationen zu meinem Programm Super Klappix ",
     .fontSize = 11.25,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Accent},
    {.name = "TextBox",
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 1920,
     .width = 10050,
     .height = 5130,
     .text = "Zum Programm",
     .fontSize = 12,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Red},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 2400,
     .width = 9570,
     .height = 1575,
     .text = "Label1",
     .fontSize = 11.25,
     .flags = ParagraphFlags},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 4020,
     .width = 9570,
     .height = 1095,
     .text = "Label2",
     .fontSize = 11.25,
     .flags = ParagraphFlags},
    {.name = "Label3",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 5160,
     .width = 9570,
     .height = 1770,
     .text = "Label3",
     .fontSize = 11.25,
     .flags = ParagraphFlags},
};

// Each entry has five strings: German first, then English, Spanish, French and Dutch, as their
// wording shows. Keys must match the .name values in info03Controls: TextBox for the frame
// caption, TitelText for the title, and Label1 to Label3 for the paragraphs, whose own .text is
// only their name. Label11 is not listed, so its only text is the version string set in its
// ControlSpec. Label3 states that the program is under the GNU GPL, version 3 or later, and treats
// passing it on free of charge as a wish, not a condition. Translations should keep that
// distinction and still fit its 1770-high box.
const WindowText info03Texts[] = {
    {"TextBox",
     TextSlot::Caption,
     {" Informationen zum Programm ", " Information as to this program ",
      " Información sobre el programa ", " Informations sur le programme. ",
      " Informatie over het programma "}},
    {"TitelText",
     TextSlot::Caption,
     {"Informationen zur Entstehung dieses Programms.",
      "Information about the creation of this program.",
      "Información sobre el origen de este programa.",
      "Informations sur l'origine de ce programme.",
      "Informatie over de oorsprong van dit programma."}},
    {"Label1",
     TextSlot::Caption,
     {"Super Klappix entstand in freien Abendstunden, zuerst als kleines Kartenspiel für die "
      "eigenen Kinder und Enkel. Mit jeder Version kam etwas dazu: neue Bildergruppen, mehr "
      "Karten, Joker und Bonuskarten, eigene Bilder und Bildersätze und schließlich fünf "
      "Sprachen – Deutsch, Englisch, Spanisch, Französisch und Niederländisch.",
      "Super Klappix was made in spare evenings, at first as a small card game for our own "
      "children and grandchildren. Every version added something: new picture groups, more "
      "cards, jokers and bonus cards, your own pictures and picture sets, and finally five "
      "languages – German, English, Spanish, French and Dutch.",
      "Super Klappix nació en las tardes libres, primero como un pequeño juego de naipes para "
      "nuestros hijos y nietos. Cada versión trajo algo nuevo: más grupos de imágenes, más "
      "naipes, comodines y naipes de bonificación, imágenes y juegos de imágenes propios y, por "
      "último, "
      "cinco idiomas: alemán, inglés, español, francés y neerlandés.",
      "Super Klappix est né pendant des soirées libres, d'abord comme un petit jeu de cartes "
      "pour nos enfants et petits-enfants. Chaque version a apporté du nouveau : d'autres "
      "groupes d'images, plus de cartes, des jokers et des cartes bonus, vos propres images et "
      "jeux d'images, et enfin cinq langues : allemand, anglais, espagnol, français et "
      "néerlandais.",
      "Super Klappix is in vrije avonden ontstaan, eerst als klein kaartspel voor onze eigen "
      "kinderen en kleinkinderen. Elke versie bracht iets nieuws: meer groepen plaatjes, meer "
      "kaarten, jokers en bonuskaarten, eigen plaatjes en plaatjessets en ten slotte vijf talen: "
      "Duits, Engels, Spaans, Frans en Nederlands."}},
    {"Label2",
     TextSlot::Caption,
     {"Zuerst wurde das Spiel nur in der Familie und unter Freunden weitergegeben. Seitdem ist "
      "es für alle Familien kostenlos, und das bleibt auch so.",
      "At first the game was only passed on within the family and among friends. Since then it "
      "has been free of charge for every family, and it will stay that way.",
      "Al principio el juego solo se pasaba dentro de la familia y entre amigos. Desde entonces "
      "es gratuito para todas las familias, y así seguirá.",
      "Au début, le jeu ne circulait qu'en famille et entre amis. Depuis, il est gratuit pour "
      "toutes les familles, et il le restera.",
      "Eerst werd het spel alleen binnen de familie en onder vrienden doorgegeven. Sindsdien is "
      "het gratis voor elk gezin, en dat blijft zo."}},
    {"Label3",
     TextSlot::Caption,
     {"Super Klappix ist freie Software unter der GNU GPL, Version 3 oder später: Ihr dürft es "
      "benutzen, weitergeben und verändern und auch verändert weitergeben – unter derselben "
      "Lizenz. Gemacht hat es die Klappix-Werkstatt. Unser Wunsch, keine Bedingung: Gebt es "
      "kostenlos weiter. Wer Danke sagen möchte, findet unter den Webseiten eine Dankeseite.",
      "Super Klappix is free software under the GNU GPL, version 3 or later: you may use it, pass "
      "it on and change it, and pass on changed copies too – under the same licence. It is made by "
      "the Klappix workshop. Our wish, not a condition: please pass it on free of charge. If you "
      "would like to say thank you, the web sites include a thank-you page.",
      "Super Klappix es software libre bajo la GNU GPL, versión 3 o posterior: puedes usarlo, "
      "pasarlo a otros y modificarlo, y también pasar copias modificadas, con la misma licencia. "
      "Lo hace el taller Klappix. Nuestro deseo, no una condición: pásalo gratis. Si quieres dar "
      "las gracias, entre las páginas web hay una de agradecimiento.",
      "Super Klappix est un logiciel libre sous licence GNU GPL, version 3 ou ultérieure : vous "
      "pouvez l'utiliser, le transmettre et le modifier, et transmettre aussi des copies "
      "modifiées, sous la même licence. Il est fait par l'atelier Klappix. Notre souhait, pas une "
      "condition : transmettez-le gratuitement. Pour dire merci, une page de remerciement se "
      "trouve parmi les pages web.",
      "Super Klappix is vrije software onder de GNU GPL, versie 3 of later: jullie mogen het "
      "gebruiken, "
      "doorgeven en veranderen, en ook veranderde kopieën doorgeven, onder dezelfde licentie. Het "
      "is gemaakt door de Klappix-werkplaats. Onze wens, geen voorwaarde: geef het gratis door. "
      "Wie wil bedanken, vindt bij de websites een bedankpagina."}},
};

} // namespace

// Joins the tables under the name Info03 with a 10290 by 7170 window. These sizes fit the frame,
// which starts at top 1920 and is 5130 high, so it ends at 7050, within the 7170 height. Label3
// ends at 5160 + 1770 = 6930, inside the frame. Horizontally the frame spans 120 to 10170 and the
// paragraphs span 360 to 9930. No .layout is given, so every control, including the heading and
// exit pictures, comes from info03Controls.
const DialogDescription info03 = {.name = "Info03",
                                  .width = 10290,
                                  .height = 7170,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Abandonar,
                                  .sound = "Gitarre",
                                  .soundMoment = SoundMoment::BeforeTexts,
                                  .controls = info03Controls,
                                  .texts = info03Texts};
