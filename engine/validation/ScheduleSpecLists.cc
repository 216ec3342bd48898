/*
 * Fills the four schedule specification lists, one row per Define, in the column order noted
 * below. Each schedule controller turns its list into shared tables once, and the controller then
 * checks each parsed item against these rows. A tag with no row raises V3, and the length column
 * feeds the V7 length check. Rows that share a group are walked as one repeating block, and the
 * group's first row gives the occurrence limit.
 */
#include "engine/validation/ScheduleSpecLists.h"

namespace tn {

// Columns of every Define: tag, mandatory, data type, max occurs, group, description, length,
// V edits, notes.

void TLScheduleSpecList::DefineSpecs() {
    Clear();
    // Every list opens with XXX because a schedule's text begins with its ^XXX line, and without
    // this row that item would raise V3. Its length bounds the schedule name, which is the item's
    // value: "L" fits length 1.
    Define("XXX", "Y", "TEXT", "", "", "Start of schedule information", "1",
           "V368 V1624A V1624B V1624D", "");
    // GRW, GRX and GRY share group GRW-GRY, so their rows must stay together in this order. The
    // group's tags are collected from its first row up to its end tag, and each occurrence is
    // checked for that sequence (V5). The first row's 49 caps the occurrences (V55). Notes that do
    // not start with M, such as N339, are carried but not run.
    Define("GRW", "Y", "TEXT", "49", "GRW-GRY", "Role/s to be updated", "1", "V35 V1623", "N339");
    Define("GRX", "Y", "INTEGER", "49", "GRW-GRY", "Correspondence type/s selected", "2",
           "V35 V1623", "N340");
    Define("GRY", "Y", "TEXT", "49", "GRW-GRY", "Correspondence to be received by Agent/Client",
           "1", "V35", "N341");
}

void TZScheduleSpecList::DefineSpecs() {
    Clear();
    Define("XXX", "", "TEXT", "", "", "Start of schedule information", "1",
           "V368 V1624A V1624C V1624E V1628 V1629", "");
    Define("GSI", "", "INTEGER", "", "", "Australian Business Number", "11",
           "V1200 V1204 V1629 V1634 V1635A", "N241");
    Define("GSJ", "", "INTEGER", "", "", "Business Number - Division Part", "3", "V1635A", "");
    Define("GSK", "", "INTEGER", "", "", "Tax File Number", "9", "V20 V1203 V1629 V1634 V1635B",
           "");
    Define("GSL", "", "INTEGER", "", "", "Trailing Numeric/CAC", "3", "V35 V1635B", "");
    Define("GSM", "", "RSTD NAME TEXT", "", "", "Title", "15", "V1215 V1637A", "");
    // GSN, GSP and GSQ are the tags TZScheduleValidation::GetNameTags returns as one name group.
    Define("GSN", "", "RSTD NAME TEXT", "", "", "Family Name", "30",
           "V137A V138B V138C V139 V140 V141 V1636A V1636B V1637A", "M501");
    Define("GSO", "", "RSTD NAME TEXT", "", "", "Suffix", "3", "V1216 V1637A", "");
    Define("GSP", "", "RSTD NAME TEXT", "", "", "First Name", "15",
           "V137A V138B V138C V139 V140 V141 V1637A V1637B", "M501 M505");
    Define("GSQ", "", "RSTD NAME TEXT", "", "", "Other Given Names", "30",
           "V137A V138B V138C V139 V140 V141 V1637A V1637B", "M501");
    Define("GSR", "", "NAME TEXT", "2", "", "Non-Individual Name", "38",
           "V137B V137C V137D V137E V138A V138C V139 V1636A V1636B", "M501 M502 M503 M506");
    Define("GSS", "", "TEXT", "", "", "Liquidation Code", "1", "V35", "N405");
    Define("GRW", "", "TEXT", "49", "GRW-GRY", "Role/s to be updated", "1", "V35 V1623 V1628 V1629",
           "N339");
    Define("GRX", "", "INTEGER", "49", "GRW-GRY", "Correspondence type/s selected", "2",
           "V35 V1623 V1628 V1629", "N340");
    Define("GRY", "", "TEXT", "49", "GRW-GRY", "Correspondence to be received by Agent/Client", "1",
           "V35 V1628 V1629", "N341");
}

void TBHScheduleSpecList::DefineSpecs() {
    Clear();
    // Length 2 here because this schedule's name is "BH": with length 1, the XXX value would fail
    // the length check.
    Define("XXX", "", "TEXT", "", "", "Start of schedule information", "2",
           "V35 V368 V480B V480D V480E V480G", "");
    // Rows FEG to FEJ form one group and FEK to IJR another. FIJ sits between them outside any
    // group, so the walk checks it once on its own before the second group starts.
    Define("FEG", "", "TEXT", "100", "FEG-FEJ", "Associated person - sex code", "1",
           "V35 V243A V243B V404", "");
    Define("FDX", "", "RSTD NAME TEXT", "100", "FEG-FEJ", "Name of associated person - title", "15",
           "V243A V243B V404 V1215", "");
    // FDY, FEA and FED are the name group TBHScheduleValidation::GetNameTags returns.
    Define("FDY", "", "RSTD NAME TEXT", "100", "FEG-FEJ", "Name of associated person - family name",
           "30", "V137A V138B V138C V139 V140 V141 V404 V481", "M501");
    Define("FDZ", "", "RSTD NAME TEXT", "100", "FEG-FEJ", "Name of associated person - suffix", "3",
           "V404 V1216", "");
    Define("FEA", "", "RSTD NAME TEXT", "100", "FEG-FEJ", "Name of associated person - first name",
           "15", "V137A V138B V138C V139 V140 V141 V404 V482", "M501");
    Define("FED", "", "RSTD NAME TEXT", "100", "FEG-FEJ",
           "Name of associated person - other given names", "30",
           "V137A V138B V138C V139 V140 V141 V404 V482", "M501");
    Define("FEN", "", "DATE8", "100", "FEG-FEJ", "Associated person - date of birth", "8",
           "V237 V404", "");
    Define("FEI", "", "INTEGER", "100", "FEG-FEJ", "Associated person - tax file number", "9",
           "V20 V404", "");
    Define("FEJ", "", "TEXT", "100", "FEG-FEJ", "Associated person - position held code", "3",
           "V35 V404 V480A V480B V480D V480E V480H V480I V480K V480L V485A V485B", "N177");
    Define("FIJ", "", "QUESTION", "", "",
           "If the position held is a Public Officer, is the Public Officer also a director of "
           "the company?",
           "1", "V480H V485A V485B", "");
    Define("FEK", "", "NAME TEXT", "100", "FEK-IJR",
           "Associated organisation - non-individual name", "200",
           "V137B V137C V137D V137E V138A V139 V403 V481 V1939", "M501 M502 M503");
    Define("FEL", "", "INTEGER", "100", "FEK-IJR", "Associated organisation - tax file number", "9",
           "V20 V403 V1939", "");
    Define("FEM", "", "TEXT", "100", "FEK-IJR", "Associated organisation - position held code", "3",
           "V35 V403 V480A V480B V480D V480E V480K", "N191");
    Define("IJR", "", "INTEGER", "M", "FEK-IJR", "ACN/ARBN of the Associate Organisation", "9",
           "V19 V1939", "");
}

void TAScheduleSpecList::DefineSpecs() {
    Clear();
    Define("XXX", "", "TEXT", "", "", "Start of schedule information", "1",
           "V35 V117J V360 V364 V368 V513 V802", "");
    Define("AEB", "Y", "TEXT", "", "", "Text of other attachments", "", "", "");
}

}  // namespace tn
