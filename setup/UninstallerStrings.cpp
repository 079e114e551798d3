/*
 * Holds the uninstaller's texts as one compile-time table of ids and UTF-8 strings, handed out
 * through UninstallerStrings. Ids below 11000 are names and titles that are the same in every
 * language. The 11000 block is English, and each further 1000 holds the same base in one more
 * language, so SetupStringId finds a translation by adding to the id. For example, base 11012 in
 * German (code 4) becomes 11012 + 3 * 1000 = 14012, "Orvanda wurde deinstalliert.". Languages 7
 * and 8 leave the id unchanged and read English. The texts of the 11013 family each hold
 * "<FOLDER>" twice, and ReplaceAll fills both.
 */
#include "setup/UninstallerStrings.h"

namespace ov {

namespace {

// Sorted by id. "<FOLDER>" is filled in by the uninstaller.
constexpr SetupString kStrings[] = {
    // Not translated.
    {10001, "Orvanda"},
    {10003, "Settings"},
    {10004, "Interface Language"},
    {10006, "Installation Folder"},
    {10009, "install.txt"},
    {10014, "Orvanda"},

    // English.
    {11006, "Yes"},
    {11007, "No"},
    {11009, "The file \"install.txt\" was not found.  Uninstallation cancelled."},
    {11010, "Uninstall?"},
    {11011, "Do you wish to uninstall Orvanda?"},
    {11012, "Orvanda has been uninstalled."},
    {11013, "Orvanda has been uninstalled.  The uninstaller was unable to remove the folder "
            "<FOLDER>, so you should drag <FOLDER>  to the Recycle Bin."},
    {11014, "Orvanda does not appear to have been installed, so uninstallation cannot proceed."},

    // French.
    {12006, "Oui"},
    {12007, "Non"},
    {12009, "Le fichier \"install.txt\" est introuvable.  La désinstallation est annulée."},
    {12010, "Désinstaller\u00A0?"},
    {12011, "Voulez-vous désinstaller Orvanda\u00A0?"},
    {12012, "Orvanda a été désinstallé."},
    {12013, "Orvanda a été désinstallé.  Le programme de désinstallation n'a pas pu supprimer le "
            "dossier <FOLDER>\u00A0: faites glisser <FOLDER> dans la corbeille."},
    {12014, "Orvanda ne semble pas avoir été installé\u00A0: la désinstallation ne peut pas "
            "continuer."},

    // Spanish.
    {13006, "Sí"},
    {13007, "No"},
    {13009, "El archivo \"install.txt\" no se encontró.  Se ha cancelado la desinstalación."},
    {13010, "¿Desinstalar?"},
    {13011, "¿Desea desinstalar Orvanda?"},
    {13012, "Orvanda se ha desinstalado."},
    {13013, "Orvanda se ha desinstalado.  El desinstalador no pudo eliminar la carpeta "
            "<FOLDER>; arrastre <FOLDER> a la Papelera de reciclaje."},
    {13014, "Orvanda no parece estar instalado, por lo que no se puede desinstalar."},

    // German.
    {14006, "Ja"},
    {14007, "Nein"},
    {14009, "Die Datei \"install.txt\" fehlt.  Die Deinstallation wird abgebrochen."},
    {14010, "Deinstallieren?"},
    {14011, "Möchten Sie Orvanda deinstallieren?"},
    {14012, "Orvanda wurde deinstalliert."},
    {14013, "Orvanda wurde deinstalliert.  Das Deinstallationsprogramm konnte den Ordner "
            "<FOLDER> nicht entfernen; ziehen Sie <FOLDER> bitte in den Papierkorb."},
    {14014, "Orvanda scheint nicht installiert zu sein, daher kann die Deinstallation nicht "
            "fortgesetzt werden."},

    // Italian.
    {15006, "Sì"},
    {15007, "No"},
    {15009, "Il file \"install.txt\" non è stato trovato.  La disinstallazione è stata "
            "annullata."},
    {15010, "Disinstallare?"},
    {15011, "Desidera disinstallare Orvanda?"},
    {15012, "Orvanda è stato disinstallato."},
    {15013, "Orvanda è stato disinstallato.  Il programma di disinstallazione non è riuscito a "
            "rimuovere la cartella <FOLDER>: trascini <FOLDER> nel Cestino."},
    {15014, "Orvanda non risulta installato, quindi la disinstallazione non può procedere."},

    // Portuguese.
    {16006, "Sim"},
    {16007, "Não"},
    {16009, "O arquivo \"install.txt\" não foi encontrado.  Desinstalação cancelada."},
    {16010, "Desinstalar?"},
    {16011, "Deseja desinstalar o Orvanda?"},
    {16012, "O Orvanda foi desinstalado."},
    {16013, "O Orvanda foi desinstalado.  O desinstalador não conseguiu remover a pasta "
            "<FOLDER>; arraste <FOLDER> para a Lixeira."},
    {16014, "O Orvanda não parece ter sido instalado, portanto a desinstalação não pode "
            "prosseguir."},
};

// Checks at compile time that ids strictly increase, which the binary searches in Text and
// Contains need; a duplicate id fails too, since equal ids count as unsorted.
static_assert(SortedById(kStrings), "the uninstaller's strings must be sorted by id");

// A span over the static array, with no copy of the texts, so the table lives as long as the
// program.
constexpr SetupStrings kTable{kStrings};

} // namespace

// Every call returns the same table, so the reference stays valid for the whole run.
const SetupStrings& UninstallerStrings() {
    return kTable;
}

} // namespace ov
