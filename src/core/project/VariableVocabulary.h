// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The words that stand for a variable's codes: the variable list's texts, the editor dialogs' items and
// the English names of the JSON form. The list, the dialogs, the JSON reader and the point table get
// them from here, so one word means one code everywhere.
namespace VariableVocabulary {

// Register types: regType 0..3 as "0X", "1X", "3X", "4X".
QString regTypeName(int regType);
// The list's address prefix "0X(M)", "1X(M)", "3X(D)", "4X(D)"; "未知(r)" for a code without a type.
QString listAddressPrefix(int regType);
// "0X", "4x", "4X(D)", "4X (D)" and the like: the register type alone.
bool parseRegType(const QString& text, int* regType);

// Data types 0..5.
QString dataTypeListName(int dataType); // "位变量", "有符号16位", … "10进制浮点数"; "未知(d)" beyond 5
QStringList dataTypeDialogItems();      // "位变量", "有符号16位整数", … "10进制浮点数"
QString dataTypeEnglishName(int dataType); // "bit", "int16", "uint16", "int32", "uint32", "float"
// Any of the three forms (English in any case).
bool parseDataType(const QString& text, int* dataType);

// Word order 0 (high word first) and 1 (low word first).
QString wordOrderListName(int wordOrder); // "高位前低位后", "低位前高位后"
QStringList wordOrderDialogItems();       // "ABCD/4321/前高后低", "CDAB/2143/前低后高"
// The list's words, the dialog's items or their first part ("ABCD", "CDAB", "4321", "2143"), any case.
bool parseWordOrder(const QString& text, int* wordOrder);

// Decimals 0..4 as the dialog's items "无小数", "1位小数" … "4位小数".
QStringList decimalsDialogItems();

// The record's one-byte switches and the list's words for them (any non-zero value reads as on).
enum class Switch { Writable, Secure, Stored, Scaled, OutFloat };
QString switchListName(Switch which, bool on); // "读写"/"只读", "启用"/"不启用", "存储"/"不存储", "浮点数"/"整数"
// The list's words, and for Writable also the cloud workbook's "可读可写".
bool parseSwitch(Switch which, const QString& text, bool* on);

// The words above stay as they are in files and the JSON form; on the screen a word is shown in the interface
// language. Any other text (a name of the user's) comes back unchanged.
QString shown(const QString& word);
QStringList shown(const QStringList& words);

// Cloud protocols 0..3: "mqtt", "tcp", "zty", "http" (any case) or the protocol box's items ("MQTT协议" …).
QString protocolKey(int protocol);
bool parseProtocol(const QString& text, int* protocol);

// The HTTP request method: 0 "get", 1 "post" (any case).
bool parseHttpMethod(const QString& text, int* method);

} // namespace VariableVocabulary
