#include "infowindow_descriptions.h"

#include "widgets/style.h"

namespace {

ControlSpec sample(const char* name, int left, int top, int width, int height,
                   const char* picture) {
    // C++ requires designated initialisers to follow the declaration order of ControlSpec's
    // members. Members that are not named here take their default values, so a sample has no text,
    // font or tooltip.
    return {.name = name,
            .kind = ControlKind::Picture,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .picture = picture,
            .flags = ControlFlag::Stretch};
}

// Samples of the names window's controls beside the paragraphs that explain them; they are
// pictures and a read-only box, so none of them reacts.
const ControlSpec info02Controls[] = {
    headingPicture(3945, 855),
    exitPicture(11160),
    paragraph("TextFeld_0", 1560, 840, 9480, 1380, 9.75),
    sample("picNamenFeld_0", 120, 1200, 810, 540, "Stift_ruht.jpg"),
    {.name = "NamenEingabe",
     .kind = ControlKind::LineEdit,
     .left = 120,
     .top = 2640,
     .width = 3135,
     .height = 450,
     .fontSize = 14.25,
     .font = "Times New Roman",
     .flags = ControlFlag::Bold | ControlFlag::Italic,
     .tooltip = "Neuen Namen eintragen."},
    sample("picNamenOK", 3360, 2280, 855, 585, "RadierButton_normal.jpg"),
    sample("Save", 4800, 2280, 750, 750, "SaveDownoadN.jpg"),
    paragraph("TextFeld_3", 5760, 2280, 5280, 1440, 9.75, "SICHERN"),
    sample("Ampel_aus", 11160, 2640, 750, 750, "Ampel_aus.jpg"),
    {.name = "Line1_0",
     .kind = ControlKind::Line,
     .left = 120,
     .top = 3720,
     .width = 11775,
     .height = 30,
     .foreground = Colors::Accent},
    sample("ABC", 120, 3840, 750, 750, "Alpha1n.jpg"),
    sample("BCA", 120, 4680, 750, 750, "Alpha2n.jpg"),
    paragraph("TextFeld_1", 1080, 3900, 10800, 1500, 9.75),
    {.name = "Line1_1",
     .kind = ControlKind::Line,
     .left = 120,
     .top = 5700,
     .width = 11775,
     .height = 30,
     .foreground = Colors::Accent},
    sample("KX_NAME_LIST", 120, 5880, 735, 855, "1-blau.jpg"),
    paragraph("TextFeld_2", 1080, 5940, 10800, 1320, 9.75),
};

// The table holds one tooltip entry, for the entry box, and four caption entries, for the
// paragraphs. Each entry names its target, and the order differs from the controls array; for
// example, TextFeld_3 comes last here but sits in the middle of info02Controls. The German tooltip
// repeats the tooltip string in the NamenEingabe spec. The texts describe the lamp colours and the
// six storable lists of the names window.
const WindowText info02Texts[] = {
    {"NamenEingabe",
     TextSlot::Tooltip,
     {"Neuen Namen eintragen.", "Type in a new name.", "Escribe un nombre nuevo.",
      "Tapez un nouveau nom.", "Typ een nieuwe naam."}},
    {"TextFeld_0",
     TextSlot::Caption,
     {"Einen neuen Namen tippt ihr in das weiße Feld unten. Ein Klick auf den Stift neben einem "
      "Namensfeld setzt ihn dort ein und ersetzt den alten Namen; ist das weiße Feld leer, wird "
      "das Namensfeld geleert. Der Radiergummi leert das weiße Feld. Ein Klick auf ein Namensfeld "
      "markiert diesen Spieler (mindestens einer): Sein Feld leuchtet dann.",
      "Type a new name into the white box below. A click on the pencil beside a name field puts it "
      "there and replaces the old name; with the white box empty, the field is emptied. The eraser "
      "empties the white box. A click on a name field marks that player (at least one is needed): "
      "the field then lights up.",
      "Escribe un nombre nuevo en la caja blanca de abajo. Un clic en el lápiz junto a un campo de "
      "nombre lo pone allí y sustituye el nombre anterior; si la caja blanca está vacía, el campo "
      "se vacía. La goma vacía la caja blanca. Un clic en un campo de nombre marca a ese jugador "
      "(hace falta al menos uno): su campo se ilumina.",
      "Tapez un nouveau nom dans la case blanche en dessous. Un clic sur le crayon à côté d'un "
      "champ de nom l'y place et remplace l'ancien nom ; si la case blanche est vide, le champ est "
      "vidé. La gomme vide la case blanche. Un clic sur un champ de nom marque ce joueur (il en "
      "faut au moins un) : son champ s'allume alors.",
      "Typ een nieuwe naam in het witte vak hieronder. Een klik op het potlood naast een naamveld "
      "zet hem daar neer en vervangt de oude naam; is het witte vak leeg, dan wordt het veld "
      "leeggemaakt. De gum maakt het witte vak leeg. Een klik op een naamveld markeert die speler "
      "(er is er minstens één nodig): zijn veld licht dan op."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Die obere Sortiertaste ordnet die Namen alphabetisch. Die untere stellt die markierten "
      "Spieler (mit leuchtendem Feld) nach vorne, danach folgen die übrigen Namen.",
      "The upper sort button puts the names in alphabetical order. The lower one puts the marked "
      "players (with lit fields) first, followed by the other names.",
      "El botón de ordenar de arriba pone los nombres en orden alfabético. El de abajo pone "
      "primero a los jugadores marcados (con el campo iluminado) y después los demás nombres.",
      "Le bouton de tri du haut range les noms par ordre alphabétique. Celui du bas place d'abord "
      "les joueurs marqués (au champ allumé), puis les autres noms.",
      "De bovenste sorteerknop zet de namen in alfabetische volgorde. De onderste zet de "
      "gemarkeerde spelers (met verlicht veld) vooraan, daarna volgen de andere namen."}},
    {"TextFeld_2",
     TextSlot::Caption,
     {"Es lassen sich sechs verschiedene Namenlisten speichern und laden, zum Beispiel eine für "
      "die Familie und eine für Freunde. Ein Klick auf ein Listenbild lädt seine Liste. Eine "
      "geänderte Liste wird nur mit OK oder der Taste mit der Diskette gesichert, sonst geht die "
      "Änderung beim Wechsel verloren.",
      "Six different lists of names can be stored and loaded, for example one for the family and "
      "one for friends. A click on a list picture loads its list. A changed list is saved only "
      "with OK or the disk button; otherwise the change is lost when you switch lists.",
      "Se pueden guardar y cargar seis listas de nombres distintas, por ejemplo una para la "
      "familia y otra para los amigos. Un clic en una imagen de lista carga su lista. Una lista "
      "modificada solo se guarda con OK o con el botón del disquete; si no, el cambio se pierde al "
      "cambiar de lista.",
      "On peut enregistrer et charger six listes de noms différentes, par exemple une pour la "
      "famille et une pour les amis. Un clic sur une image de liste charge sa liste. Une liste "
      "modifiée n'est enregistrée qu'avec OK ou le bouton disquette ; sinon, la modification est "
      "perdue en changeant de liste.",
      "Er kunnen zes verschillende namenlijsten worden opgeslagen en geladen, bijvoorbeeld een "
      "voor het gezin en een voor vrienden. Een klik op een lijstplaatje laadt die lijst. Een "
      "gewijzigde lijst wordt alleen met OK of de knop met de diskette bewaard; anders gaat de "
      "wijziging bij het wisselen verloren."}},
    {"TextFeld_3",
     TextSlot::Caption,
     {"OK speichert die aktuelle Liste und schließt das Fenster, die Taste mit der Diskette "
      "speichert nur. Die Lampe warnt: gelb = neue Liste geladen, rot = etwas wurde geändert, blau "
      "= aus, gespeichert.",
      "OK saves the current list and closes the window; the disk button only saves. The lamp warns "
      "you: yellow = another list loaded, red = something changed, blue = off, saved.",
      "OK guarda la lista actual y cierra la ventana; el botón del disquete solo guarda. La "
      "lámpara avisa: amarillo = lista nueva cargada, rojo = algo ha cambiado, azul = apagada, "
      "guardada.",
      "OK enregistre la liste actuelle et ferme la fenêtre ; le bouton disquette enregistre "
      "seulement. La lampe avertit : jaune = nouvelle liste chargée, rouge = quelque chose a "
      "changé, bleu = éteinte, enregistrée.",
      "OK slaat de huidige lijst op en sluit het venster; de knop met de diskette slaat alleen op. "
      "De lamp waarschuwt: geel = nieuwe lijst geladen, rood = er is iets veranderd, blauw = uit, "
      "opgeslagen."}},
};

} // namespace

// This is the largest of the information windows shown, at 12015 by 7425. The width fits the
// accent lines, which run from 120 to 11895. The height fits the last paragraph, which runs from
// 5940 to 7260 (5940 + 1320), leaving 165 below it. The sound plays after the texts.
const DialogDescription info02 = {.name = "Info02",
                                  .width = 12015,
                                  .height = 7425,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Salida,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .controls = info02Controls,
                                  .texts = info02Texts};
