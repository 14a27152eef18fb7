<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Zolvex: plan comparison&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Compares calling plans for a mobile phone by what a month of your own calls costs on each.&lt;/p&gt;&lt;p&gt;Copyright: Orbekin. Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zolvex: сравнение тарифов&lt;/h3&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Программа сравнивает тарифы сотовой связи по тому, во что обходится месяц ваших собственных звонков на каждом из них.&lt;/p&gt;&lt;p&gt;Авторские права: Orbekin. Свободная программа на условиях лицензии MIT.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zolvex: plan comparison</source>
        <translation>О программе «Zolvex: сравнение тарифов»</translation>
    </message>
</context>
<context>
    <name>CallDiagnosticTexts</name>
    <message>
        <source>malformed XML: a tag that cannot be read</source>
        <translation>неверный XML: тег не распознаётся</translation>
    </message>
    <message>
        <source>malformed XML: a bad processing instruction</source>
        <translation>неверный XML: ошибка в инструкции обработки</translation>
    </message>
    <message>
        <source>malformed XML: a bad comment</source>
        <translation>неверный XML: ошибка в комментарии</translation>
    </message>
    <message>
        <source>malformed XML: a bad CDATA section</source>
        <translation>неверный XML: ошибка в разделе CDATA</translation>
    </message>
    <message>
        <source>malformed XML: a bad document type declaration</source>
        <translation>неверный XML: ошибка в объявлении типа документа</translation>
    </message>
    <message>
        <source>malformed XML: bad text between the elements</source>
        <translation>неверный XML: ошибка в тексте между элементами</translation>
    </message>
    <message>
        <source>malformed XML: a bad start tag</source>
        <translation>неверный XML: ошибка в открывающем теге</translation>
    </message>
    <message>
        <source>malformed XML: a bad attribute</source>
        <translation>неверный XML: ошибка в атрибуте</translation>
    </message>
    <message>
        <source>malformed XML: a bad end tag</source>
        <translation>неверный XML: ошибка в закрывающем теге</translation>
    </message>
    <message>
        <source>malformed XML: the end tag does not match the start tag</source>
        <translation>неверный XML: закрывающий тег не совпадает с открывающим</translation>
    </message>
    <message>
        <source>malformed XML: there is no element</source>
        <translation>неверный XML: в файле нет ни одного элемента</translation>
    </message>
    <message>
        <source>error in the XML text: %1</source>
        <translation>ошибка в записи XML: %1</translation>
    </message>
    <message>
        <source>the range %1 overlaps the range %2 on line %3</source>
        <translation>диапазон %1 пересекается с диапазоном %2 из строки %3</translation>
    </message>
    <message>
        <source>the range %1 overlaps the range %2 on line %3 of %4</source>
        <translation>диапазон %1 пересекается с диапазоном %2 из строки %3 файла %4</translation>
    </message>
    <message>
        <source>the file is not in UTF-8</source>
        <translation>файл не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is empty: it holds no call log</source>
        <translation>файл пуст: в нём нет журнала звонков</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>кавычка внутри поля, которое начинается не с кавычки</translation>
    </message>
    <message>
        <source>a closing quote must be followed by a separator or the end of the line</source>
        <translation>за закрывающей кавычкой должен идти разделитель или конец строки</translation>
    </message>
    <message>
        <source>the column “%1” is named twice</source>
        <translation>столбец «%1» назван дважды</translation>
    </message>
    <message>
        <source>unknown column “%1”</source>
        <translation>неизвестный столбец «%1»</translation>
    </message>
    <message>
        <source>the header names no column “%1”</source>
        <translation>в заголовке нет столбца «%1»</translation>
    </message>
    <message>
        <source>the line has %1 fields, the header %2</source>
        <translation>полей в строке: %1, в заголовке: %2</translation>
    </message>
    <message>
        <source>the start must be YYYY-MM-DD HH:MM:SS, with an optional Z or +HH:MM, not “%1”</source>
        <translation>начало звонка записывается как ГГГГ-ММ-ДД ЧЧ:ММ:СС, можно с Z или +ЧЧ:ММ в конце, а не «%1»</translation>
    </message>
    <message>
        <source>the direction must be “%1” or “%2”, not “%3”</source>
        <translation>направление должно быть «%1» или «%2», а не «%3»</translation>
    </message>
    <message>
        <source>the seconds must be a whole number, not “%1”</source>
        <translation>число секунд должно быть целым, а не «%1»</translation>
    </message>
    <message>
        <source>unknown class “%1” (own, other, landline or skip)</source>
        <translation>неизвестный класс «%1» (own, other, landline или skip)</translation>
    </message>
    <message>
        <source>there is no &lt;calls&gt; element</source>
        <translation>нет элемента &lt;calls&gt;</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;calls&gt;</source>
        <translation>корневой элемент — &lt;%1&gt;, а не &lt;calls&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt; in &lt;calls&gt;</source>
        <translation>лишний элемент &lt;%1&gt; в &lt;calls&gt;</translation>
    </message>
    <message>
        <source>unexpected text in &lt;calls&gt;</source>
        <translation>лишний текст в &lt;calls&gt;</translation>
    </message>
    <message>
        <source>a &lt;call&gt; element must be empty</source>
        <translation>элемент &lt;call&gt; должен быть пустым</translation>
    </message>
    <message>
        <source>the &lt;call&gt; element has no attribute “%1”</source>
        <translation>у элемента &lt;call&gt; нет атрибута «%1»</translation>
    </message>
    <message>
        <source>the duration must be a whole number of seconds, not “%1”</source>
        <translation>длительность должна быть целым числом секунд, а не «%1»</translation>
    </message>
    <message>
        <source>the date must be whole milliseconds since 1970, not “%1”</source>
        <translation>дата должна быть целым числом миллисекунд от начала 1970 года, а не «%1»</translation>
    </message>
    <message>
        <source>the date lies outside the years 1 to 9999</source>
        <translation>дата выходит за пределы лет с 1 по 9999</translation>
    </message>
    <message>
        <source>unknown call type “%1” (1 to 7)</source>
        <translation>неизвестный тип звонка «%1» (от 1 до 7)</translation>
    </message>
    <message>
        <source>a prefix must be 1 to 10 digits, not “%1”</source>
        <translation>префикс должен состоять из 1–10 цифр, а не «%1»</translation>
    </message>
    <message>
        <source>the prefix %1 is given already on line %2</source>
        <translation>префикс %1 уже задан в строке %2</translation>
    </message>
    <message>
        <source>not a numbering-plan registry file: the header must be “%1”, followed by “%2” or “%3”</source>
        <translation>это не файл реестра нумерации: заголовок должен быть «%1», а за ним «%2» или «%3»</translation>
    </message>
    <message>
        <source>the code must be 3 digits</source>
        <translation>код должен состоять из 3 цифр</translation>
    </message>
    <message>
        <source>“%1” must be 7 digits</source>
        <translation>«%1» должно состоять из 7 цифр</translation>
    </message>
    <message>
        <source>“%1” is less than “%2”</source>
        <translation>«%1» меньше, чем «%2»</translation>
    </message>
    <message>
        <source>the capacity must be a whole number</source>
        <translation>ёмкость должна быть целым числом</translation>
    </message>
    <message>
        <source>no call counts: none is incoming or outgoing, longer than 0 seconds, to a known number and not skipped</source>
        <translation>ни один звонок не учтён: нет ни одного входящего или исходящего звонка длиннее 0 секунд на известный номер и не пропущенного по классу skip</translation>
    </message>
    <message>
        <source>no call counts in %1: none is incoming or outgoing, longer than 0 seconds, to a known number and not skipped</source>
        <translation>за %1 ни один звонок не учтён: нет ни одного входящего или исходящего звонка длиннее 0 секунд на известный номер и не пропущенного по классу skip</translation>
    </message>
    <message>
        <source>“%1” (calls: %2, %3)</source>
        <translation>«%1» (звонков: %2, %3)</translation>
    </message>
    <message>
        <source>“%1” (calls: %2, %3 to %4)</source>
        <translation>«%1» (звонков: %2, с %3 по %4)</translation>
    </message>
    <message>
        <source>the time zone TZ=“%1” is neither a zone of the system&apos;s database (such as Europe/Moscow) nor a POSIX rule (such as MSK-3)</source>
        <translation>часовой пояс TZ=«%1» не найден в базе часовых поясов системы (например, Europe/Moscow) и не записан правилом POSIX (например, MSK-3)</translation>
    </message>
    <message>
        <source>“%1” names no mobile operator of the registry, and no operator’s name contains it</source>
        <translation>«%1» не называет ни одного оператора мобильной связи из реестра, и ни в одном названии оператора этого нет</translation>
    </message>
    <message>
        <source>%1 (tax number %2)</source>
        <translation>%1 (ИНН %2)</translation>
    </message>
    <message>
        <source>“%1” names no mobile operator of the registry; operators whose name contains it: %2</source>
        <translation>«%1» не называет ни одного оператора мобильной связи из реестра; операторы, в названии которых это есть: %2</translation>
    </message>
    <message>
        <source>the header has %1 columns, more than %2</source>
        <translation>в заголовке столбцов: %1, больше %2</translation>
    </message>
    <message>
        <source>the calls are of %1 SIM cards: %2; tick those whose calls to import under “SIM cards”</source>
        <translation>звонки сделаны с %1 SIM-карт: %2; отметьте в «SIM-карты» те, чьи звонки импортировать</translation>
    </message>
</context>
<context>
    <name>CallImport</name>
    <message>
        <source>The calls are not imported:
%1</source>
        <translation>Звонки не импортированы:
%1</translation>
    </message>
    <message>
        <source>January %1</source>
        <translation>январь %1</translation>
    </message>
    <message>
        <source>February %1</source>
        <translation>февраль %1</translation>
    </message>
    <message>
        <source>March %1</source>
        <translation>март %1</translation>
    </message>
    <message>
        <source>April %1</source>
        <translation>апрель %1</translation>
    </message>
    <message>
        <source>May %1</source>
        <translation>май %1</translation>
    </message>
    <message>
        <source>June %1</source>
        <translation>июнь %1</translation>
    </message>
    <message>
        <source>July %1</source>
        <translation>июль %1</translation>
    </message>
    <message>
        <source>August %1</source>
        <translation>август %1</translation>
    </message>
    <message>
        <source>September %1</source>
        <translation>сентябрь %1</translation>
    </message>
    <message>
        <source>October %1</source>
        <translation>октябрь %1</translation>
    </message>
    <message>
        <source>November %1</source>
        <translation>ноябрь %1</translation>
    </message>
    <message>
        <source>December %1</source>
        <translation>декабрь %1</translation>
    </message>
    <message>
        <source>not talked (missed, rejected, voicemail and the like)</source>
        <translation>без разговора (пропущенные, отклонённые, автоответчик и т. п.)</translation>
    </message>
    <message>
        <source>of zero length</source>
        <translation>нулевой длины</translation>
    </message>
    <message>
        <source>hidden numbers</source>
        <translation>скрытые номера</translation>
    </message>
    <message>
        <source>short numbers, such as 112</source>
        <translation>короткие номера, например 112</translation>
    </message>
    <message>
        <source>foreign numbers</source>
        <translation>иностранные номера</translation>
    </message>
    <message>
        <source>free calls to 8-800 numbers</source>
        <translation>бесплатные звонки на номера 8-800</translation>
    </message>
    <message>
        <source>left out by your rules file or call list</source>
        <translation>исключены файлом правил или списком звонков</translation>
    </message>
    <message>
        <source>outside the months used</source>
        <translation>вне учтённых месяцев</translation>
    </message>
    <message>
        <source>– %1: %2</source>
        <translation>– %1: %2</translation>
    </message>
    <message>
        <source>Not counted:</source>
        <translation>Не учтены:</translation>
    </message>
    <message>
        <source>No registry files were given: a mobile number that your rules do not know counts as another network&apos;s.</source>
        <translation>Файлы реестра не выбраны: мобильный номер, которого не знают ваши правила, считается номером чужой сети.</translation>
    </message>
    <message>
        <source>No operator was ticked as your own: every mobile number counts as another network&apos;s.</source>
        <translation>Свой оператор не отмечен: все мобильные номера считаются номерами чужих сетей.</translation>
    </message>
    <message>
        <source>Every mobile number is known to the registry or to your rules.</source>
        <translation>Все мобильные номера известны реестру или вашим правилам.</translation>
    </message>
    <message>
        <source>Calls with mobile numbers that neither the registry nor your rules know: %1 (%2 % of those counted). Whether they are your own network&apos;s is a guess; the smaller this share, the more the shares can be trusted.</source>
        <translation>Звонки с мобильными номерами, которых не знают ни реестр, ни ваши правила: %1 (%2 % учтённых). Своей ли они сети, можно лишь гадать; чем меньше эта доля, тем больше можно доверять долям.</translation>
    </message>
    <message>
        <source>Calls read: %1. Counted: %2.</source>
        <translation>Прочитано звонков: %1. Учтено: %2.</translation>
    </message>
    <message>
        <source>Month used: %1.</source>
        <translation>Учтённый месяц: %1.</translation>
    </message>
    <message>
        <source>Months used: %1 to %2, %3 in all.</source>
        <translation>Учтённые месяцы: %1 — %2, всего %3.</translation>
    </message>
    <message>
        <source>The calls were read in memory only: the usage takes these figures, and the calls themselves are written nowhere, not to the plan file either.</source>
        <translation>Звонки прочитаны только в памяти: в расход попадают лишь эти цифры, а сами звонки никуда не записываются, в файл тарифов тоже.</translation>
    </message>
    <message>
        <source>The first and last months of the log are left out: they are seldom whole.</source>
        <translation>Первый и последний месяцы журнала не учтены: они редко бывают полными.</translation>
    </message>
    <message>
        <source>Errors not shown: %1.</source>
        <translation>Не показано ошибок: %1.</translation>
    </message>
    <message>
        <source>made with another SIM card</source>
        <translation>с другой SIM-карты</translation>
    </message>
    <message>
        <source>Only the calls of SIM card %1.</source>
        <translation>Только звонки SIM-карты %1.</translation>
    </message>
    <message>
        <source>Only the calls of SIM cards %1.</source>
        <translation>Только звонки SIM-карт %1.</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>%1: a chart is saved as .png or .svg</source>
        <translation>%1: график сохраняется в файл .png или .svg</translation>
    </message>
    <message>
        <source>%1: the chart cannot be drawn</source>
        <translation>%1: не удаётся нарисовать график</translation>
    </message>
</context>
<context>
    <name>DiagnosticTexts</name>
    <message>
        <source>from %1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>не меньше %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>больше %1</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути — не папка</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>there is no space left on the disk</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>системная ошибка %1</translation>
    </message>
    <message>
        <source>at the top level</source>
        <translation>на верхнем уровне</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>в %1</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>таблицей</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>массивом</translation>
    </message>
    <message>
        <source>an array of tables ([[plan]])</source>
        <translation>массивом таблиц ([[plan]])</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>строкой</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>целым числом</translation>
    </message>
    <message>
        <source>a float</source>
        <translation>дробным числом</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>числом</translation>
    </message>
    <message>
        <source>a boolean (true or false)</source>
        <translation>логическим значением (true или false)</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>датой</translation>
    </message>
    <message>
        <source>a time</source>
        <translation>временем</translation>
    </message>
    <message>
        <source>a date and time</source>
        <translation>датой и временем</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничем</translation>
    </message>
    <message>
        <source>“%1” %2 is out of its range</source>
        <translation>«%1» %2 — вне допустимых пределов</translation>
    </message>
    <message>
        <source>“%1” must be %2, not %3</source>
        <translation>«%1» должно быть %2, а не %3</translation>
    </message>
    <message>
        <source>error in the TOML text: %1</source>
        <translation>ошибка в записи TOML: %1</translation>
    </message>
    <message>
        <source>a table or key is given a second time</source>
        <translation>таблица или ключ заданы второй раз</translation>
    </message>
    <message>
        <source>“%1” is given a second time</source>
        <translation>«%1» задан второй раз</translation>
    </message>
    <message>
        <source>the file ends in the middle of a value</source>
        <translation>файл обрывается посреди значения</translation>
    </message>
    <message>
        <source>values are nested too deep</source>
        <translation>значения вложены слишком глубоко</translation>
    </message>
    <message>
        <source>table header nested deeper than %1 tables</source>
        <translation>заголовок таблицы вложен глубже чем на %1 уровня</translation>
    </message>
    <message>
        <source>key nested deeper than %1 tables</source>
        <translation>ключ вложен глубже чем на %1 уровня</translation>
    </message>
    <message>
        <source>unknown key “%1” %2</source>
        <translation>неизвестный ключ «%1» %2</translation>
    </message>
    <message>
        <source>the key “%1” is missing %2</source>
        <translation>нет ключа «%1» %2</translation>
    </message>
    <message>
        <source>“%1” must be a finite number, not %2</source>
        <translation>«%1» должно быть конечным числом, а не %2</translation>
    </message>
    <message>
        <source>the plan name is empty</source>
        <translation>название тарифа пустое</translation>
    </message>
    <message>
        <source>the plan name “%1” is used already on line %2</source>
        <translation>название тарифа «%1» уже есть в строке %2</translation>
    </message>
    <message>
        <source>there are no plans: the file needs at least one [[plan]] table</source>
        <translation>нет тарифов: в файле нужна хотя бы одна таблица [[plan]]</translation>
    </message>
    <message>
        <source>the shares do not add up to exactly 100</source>
        <translation>сумма долей не равна ровно 100</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>файл не открывается: %1</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>файл не читается: %1</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>файл больше 64 МиБ</translation>
    </message>
    <message>
        <source>“%1” %2 lies outside the range of amounts</source>
        <translation>«%1» %2 выходит за пределы допустимых сумм</translation>
    </message>
    <message>
        <source>the cost lies outside the range of amounts</source>
        <translation>стоимость выходит за пределы допустимых сумм</translation>
    </message>
    <message>
        <source>the difference to the cheapest plan lies outside the range of amounts</source>
        <translation>разница с самым дешёвым тарифом выходит за пределы допустимых сумм</translation>
    </message>
    <message>
        <source>0, or %1</source>
        <translation>0 или %1</translation>
    </message>
    <message>
        <source>an array of tables ([[plan.package]])</source>
        <translation>массивом таблиц ([[plan.package]])</translation>
    </message>
    <message>
        <source>an array of strings</source>
        <translation>массивом строк</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>пакет %1</translation>
    </message>
    <message>
        <source>plan “%1”, package %2</source>
        <translation>тариф «%1», пакет %2</translation>
    </message>
    <message>
        <source>“%1” may not stand in a billed plan: its [plan.billing] says how calls are billed</source>
        <translation>«%1» не может стоять в тарифе с шагом тарификации: как тарифицируются звонки, говорит его [plan.billing]</translation>
    </message>
    <message>
        <source>“%1” belongs to a billed plan, which needs a [plan.billing] table</source>
        <translation>«%1» бывает только в тарифе с шагом тарификации, которому нужна таблица [plan.billing]</translation>
    </message>
    <message>
        <source>“%1” must be “%2” or “%3”, not “%4”</source>
        <translation>«%1» должно быть «%2» или «%3», а не «%4»</translation>
    </message>
    <message>
        <source>“%1” must hold one or more direction keys</source>
        <translation>в «%1» должно быть одно или несколько направлений</translation>
    </message>
    <message>
        <source>“%1” holds “%2”, which is no direction</source>
        <translation>в «%1» стоит «%2», но такого направления нет</translation>
    </message>
    <message>
        <source>“%1” holds “%2” twice</source>
        <translation>в «%1» «%2» стоит дважды</translation>
    </message>
    <message>
        <source>the cost in roubles lies outside the range of amounts</source>
        <translation>стоимость в рублях выходит за пределы допустимых сумм</translation>
    </message>
    <message>
        <source>the cost of %1 roubles at the rate %2 lies outside the range of amounts</source>
        <translation>стоимость %1 р. по курсу %2 выходит за пределы допустимых сумм</translation>
    </message>
    <message>
        <source>the rate %1 is 0 to four decimals: a cost in roubles cannot be divided by it</source>
        <translation>курс %1 с точностью до четырёх знаков равен 0: стоимость в рублях на него не делится</translation>
    </message>
</context>
<context>
    <name>EditCellCommand</name>
    <message>
        <source>plan name change</source>
        <translation>изменение названия тарифа</translation>
    </message>
    <message>
        <source>fee change</source>
        <translation>изменение абонентской платы</translation>
    </message>
    <message>
        <source>price change</source>
        <translation>изменение цены</translation>
    </message>
</context>
<context>
    <name>EditUsageCommand</name>
    <message>
        <source>usage change</source>
        <translation>изменение расхода</translation>
    </message>
</context>
<context>
    <name>HeadlessExport</name>
    <message>
        <source>the CSV cannot be written to standard output: %1</source>
        <translation>не удаётся записать CSV в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1 is the plan file: an export is never written over it</source>
        <translation>%1 — это файл тарифов: экспорт никогда не записывается поверх него</translation>
    </message>
    <message>
        <source>%1 and %2 are one file: each export needs a file of its own</source>
        <translation>%1 и %2 — один и тот же файл: каждому экспорту нужен свой файл</translation>
    </message>
</context>
<context>
    <name>MovePlanCommand</name>
    <message>
        <source>plan move</source>
        <translation>перемещение тарифа</translation>
    </message>
</context>
<context>
    <name>PasteBlock</name>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>PlanDocumentFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>PlanTermsTexts</name>
    <message>
        <source>per minute</source>
        <translation>поминутно</translation>
    </message>
    <message>
        <source>per second</source>
        <translation>посекундно</translation>
    </message>
    <message>
        <source>from the 61st second</source>
        <translation>с 61-й секунды</translation>
    </message>
    <message>
        <source>%1, free under %2 s</source>
        <extracomment>%1 is the billing, %2 a whole number of seconds: calls shorter than it are free</extracomment>
        <translation>%1, до %2 с бесплатно</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>в день</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>в месяц</translation>
    </message>
    <message>
        <source>%1 roubles a day</source>
        <translation>%1 р. в день</translation>
    </message>
    <message>
        <source>%1 roubles a month</source>
        <translation>%1 р. в месяц</translation>
    </message>
    <message>
        <source>out own</source>
        <translation>исх. свои</translation>
    </message>
    <message>
        <source>out other</source>
        <translation>исх. другие</translation>
    </message>
    <message>
        <source>out landline</source>
        <translation>исх. городские</translation>
    </message>
    <message>
        <source>in own</source>
        <translation>вх. свои</translation>
    </message>
    <message>
        <source>in other</source>
        <translation>вх. другие</translation>
    </message>
    <message>
        <source>in landline</source>
        <translation>вх. городские</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1 мин: %2</translation>
    </message>
    <message>
        <source>carry-over</source>
        <translation>перенос</translation>
    </message>
    <message>
        <source>a plan on the fixed formula</source>
        <translation>тариф по старой формуле</translation>
    </message>
</context>
<context>
    <name>PricedForTexts</name>
    <message>
        <source>for the figures typed</source>
        <translation>по введённым цифрам</translation>
    </message>
    <message>
        <source>for one call in %1</source>
        <translation>по 1 звонку за %1</translation>
    </message>
    <message numerus="yes">
        <source>for %Ln calls in %1</source>
        <translation>
            <numerusform>по %Ln звонку за %1</numerusform>
            <numerusform>по %Ln звонкам за %1</numerusform>
            <numerusform>по %Ln звонкам за %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Plans priced %1</source>
        <translation>Тарифы посчитаны %1</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>“%1” is not a number: write digits, with “%2” before any decimals.</source>
        <translation>«%1» — не число: пишите цифры, перед дробной частью «%2».</translation>
    </message>
    <message>
        <source>“%1” lies outside the range of amounts.</source>
        <translation>«%1» выходит за пределы допустимых сумм.</translation>
    </message>
    <message>
        <source>Every plan needs a name.</source>
        <translation>У каждого тарифа должно быть название.</translation>
    </message>
    <message>
        <source>A plan above has the same name “%1”.</source>
        <translation>Тариф выше уже называется «%1».</translation>
    </message>
    <message>
        <source>“%1” is neither yes nor no: tick the box for billing per second or leave it empty.</source>
        <translation>«%1» — ни «да», ни «нет»: отметьте поле для посекундной тарификации или оставьте его пустым.</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>«%1»: значение должно быть %2.</translation>
    </message>
    <message>
        <source>the figure “%1”, %2, lies outside the range of amounts</source>
        <translation>значение «%1», %2, выходит за пределы допустимых сумм</translation>
    </message>
    <message>
        <source>“%1” is not a whole number: write digits only.</source>
        <translation>«%1» — не целое число: пишите только цифры.</translation>
    </message>
    <message>
        <source>“%1” is not a billing as this column shows one, such as “%2”.</source>
        <extracomment>%2 is an example of the column&apos;s text</extracomment>
        <translation>«%1» не читается как тарификация; этот столбец пишет её так: «%2».</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 names a term of a plan&apos;s billing or of one package, %2 says what is wrong with it</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Billing: first step</source>
        <translation>Тарификация: первый шаг</translation>
    </message>
    <message>
        <source>Billing: next steps</source>
        <translation>Тарификация: следующие шаги</translation>
    </message>
    <message>
        <source>Billing: free calls under</source>
        <translation>Тарификация: порог бесплатных звонков</translation>
    </message>
    <message>
        <source>“%1”: only a billed plan has packages; paste its billing with them.</source>
        <translation>«%1»: пакеты бывают только у тарифа с шагом тарификации; вставьте их вместе с тарификацией.</translation>
    </message>
    <message>
        <source>“%1” is not a list of packages as this column shows one, such as “%2”.</source>
        <translation>«%1» не читается как список пакетов; этот столбец пишет его так: «%2».</translation>
    </message>
    <message>
        <source>Package %1: minutes</source>
        <translation>Пакет %1: минуты</translation>
    </message>
    <message>
        <source>it covers no direction: tick one at least.</source>
        <translation>не отмечено ни одного направления: отметьте хотя бы одно.</translation>
    </message>
    <message>
        <source>Package %1: directions</source>
        <translation>Пакет %1: направления</translation>
    </message>
</context>
<context>
    <name>RemovePlansCommand</name>
    <message>
        <source>plan removal</source>
        <translation>удаление тарифа</translation>
    </message>
    <message>
        <source>removal of plans</source>
        <translation>удаление тарифов</translation>
    </message>
</context>
<context>
    <name>SetPerSecondCommand</name>
    <message>
        <source>billing per second</source>
        <translation>включение посекундной тарификации</translation>
    </message>
    <message>
        <source>billing per minute</source>
        <translation>отключение посекундной тарификации</translation>
    </message>
</context>
<context>
    <name>SimTexts</name>
    <message>
        <source>SIM %1 — calls: %2, %3</source>
        <translation>SIM %1 — звонков: %2, %3</translation>
    </message>
    <message>
        <source>SIM %1 — calls: %2, %3 – %4</source>
        <translation>SIM %1 — звонков: %2, %3 – %4</translation>
    </message>
</context>
<context>
    <name>TickTexts</name>
    <message>
        <source>%1: ticked</source>
        <translation>%1: отмечено</translation>
    </message>
    <message>
        <source>%1: not ticked</source>
        <translation>%1: не отмечено</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
</context>
<context>
    <name>compare::CheapestStatus</name>
    <message>
        <source>Cheapest plan</source>
        <translation>Самый дешёвый тариф</translation>
    </message>
    <message>
        <source>No plan is ranked.</source>
        <translation>Ни один тариф не сравнивается.</translation>
    </message>
    <message>
        <source>Cheapest: %1, %2 $ a month.</source>
        <translation>Дешевле всех: %1, %2 $ в месяц.</translation>
    </message>
    <message>
        <source>Cheapest: %1, %2 roubles a month.</source>
        <translation>Дешевле всех: %1, %2 р. в месяц.</translation>
    </message>
</context>
<context>
    <name>compare::CompareWindow</name>
    <message>
        <source>Plan 1</source>
        <translation>Тариф 1</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Тарифы</translation>
    </message>
    <message>
        <source>Minutes the chart reaches</source>
        <translation>До скольких минут строится график</translation>
    </message>
    <message>
        <source>Chart &amp;up to, minutes:</source>
        <translation>&amp;График до, минут:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Экспорт в &amp;CSV…</translation>
    </message>
    <message>
        <source>Export C&amp;hart…</source>
        <translation>Экспорт &amp;графика…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;Add Plan</source>
        <translation>&amp;Добавить тариф</translation>
    </message>
    <message>
        <source>&amp;Duplicate Plan</source>
        <translation>Д&amp;ублировать тариф</translation>
    </message>
    <message>
        <source>Re&amp;move Plan</source>
        <translation>&amp;Удалить тариф</translation>
    </message>
    <message>
        <source>Move Plan &amp;Up</source>
        <translation>Переместить &amp;выше</translation>
    </message>
    <message>
        <source>Move Plan Do&amp;wn</source>
        <translation>Переместить &amp;ниже</translation>
    </message>
    <message>
        <source>The plans are not saved. %1</source>
        <translation>Тарифы не сохранены. %1</translation>
    </message>
    <message>
        <source>Open Plans</source>
        <translation>Открыть тарифы</translation>
    </message>
    <message>
        <source>Plan files (*.toml);;All files (*)</source>
        <translation>Файлы тарифов (*.toml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save Plans</source>
        <translation>Сохранить тарифы</translation>
    </message>
    <message>
        <source>Plan files (*.toml)</source>
        <translation>Файлы тарифов (*.toml)</translation>
    </message>
    <message>
        <source>The comparison is not exported. %1</source>
        <translation>Сравнение не экспортировано. %1</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Экспорт сравнения</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Экспорт графика</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;SVG drawings (*.svg)</source>
        <translation>Рисунки PNG (*.png);;Рисунки SVG (*.svg)</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>The plans have changed. Save them?</source>
        <translation>Тарифы изменены. Сохранить их?</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Расход: %1</translation>
    </message>
    <message>
        <source>The shares do not add up to 100.</source>
        <translation>Сумма долей не равна 100.</translation>
    </message>
    <message>
        <source>There is no plan.</source>
        <translation>Нет ни одного тарифа.</translation>
    </message>
    <message>
        <source>Plan %1: %2</source>
        <translation>Тариф %1: %2</translation>
    </message>
    <message>
        <source>Zolvex: plan comparison</source>
        <translation>Zolvex: сравнение тарифов</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>%1[*] — Zolvex: plan comparison</source>
        <translation>%1[*] — Zolvex: сравнение тарифов</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Import Calls…</source>
        <translation>&amp;Импорт звонков…</translation>
    </message>
    <message>
        <source>call import</source>
        <translation>импорт звонков</translation>
    </message>
    <message>
        <source>Calls Imported</source>
        <translation>Звонки импортированы</translation>
    </message>
    <message>
        <source>Divider between the plans and the chart</source>
        <translation>Граница между тарифами и графиком</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Открыть &amp;недавние</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Not a Plan File</source>
        <translation>Не файл тарифов</translation>
    </message>
    <message>
        <source>%1 is not a plain file but a pipe or a device: reading it may never end. Open it anyway?</source>
        <translation>%1 — не обычный файл, а канал или устройство: его чтение может не закончиться никогда. Всё равно открыть?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Файл изменён</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or saved here, by another program or window. Overwrite it with the plans of this window?</source>
        <translation>%1 изменён на диске другой программой или другим окном после того, как был открыт или сохранён здесь. Перезаписать его тарифами этого окна?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>%1 is the plan file open in this window: an export is never written over it.</source>
        <translation>%1 — файл тарифов, открытый в этом окне: экспорт никогда не записывается поверх него.</translation>
    </message>
    <message>
        <source>The calls are not imported: there is not enough memory to read them.</source>
        <translation>Звонки не импортированы: не хватает памяти, чтобы их прочитать.</translation>
    </message>
    <message>
        <source>The calls are not imported: %1</source>
        <translation>Звонки не импортированы: %1</translation>
    </message>
    <message>
        <source>The calls are not imported: their reading failed.</source>
        <translation>Звонки не импортированы: их чтение не удалось.</translation>
    </message>
    <message>
        <source>Divider between the chart and the plan&apos;s terms</source>
        <translation>Разделитель между графиком и условиями тарифа</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>В&amp;ид</translation>
    </message>
    <message>
        <source>Plan &amp;Terms</source>
        <translation>&amp;Условия тарифа</translation>
    </message>
    <message>
        <source>By &amp;Month…</source>
        <translation>&amp;Помесячно…</translation>
    </message>
</context>
<context>
    <name>compare::ComparisonModel</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Not priced: %1.</source>
        <translation>Стоимость не подсчитана: %1.</translation>
    </message>
    <message>
        <source>The cheapest plan</source>
        <translation>Самый дешёвый тариф</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Fee, $</source>
        <translation>Абон. плата, $</translation>
    </message>
    <message>
        <source>Per second</source>
        <translation>Посекундно</translation>
    </message>
    <message>
        <source>To own</source>
        <translation>На свои</translation>
    </message>
    <message>
        <source>To other</source>
        <translation>На чужие</translation>
    </message>
    <message>
        <source>To landline</source>
        <translation>На городские</translation>
    </message>
    <message>
        <source>From own</source>
        <translation>Со своих</translation>
    </message>
    <message>
        <source>From other</source>
        <translation>С чужих</translation>
    </message>
    <message>
        <source>From landline</source>
        <translation>С городских</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Cost, $</source>
        <translation>Стоимость, $</translation>
    </message>
    <message>
        <source>Roubles</source>
        <translation>Рубли</translation>
    </message>
    <message>
        <source>Difference, $</source>
        <translation>Разница, $</translation>
    </message>
    <message>
        <source>The plan&apos;s name</source>
        <translation>Название тарифа</translation>
    </message>
    <message>
        <source>Monthly fee in conventional units</source>
        <translation>Абонентская плата в месяц, у. е.</translation>
    </message>
    <message>
        <source>Billed per second rather than per minute</source>
        <translation>Посекундная тарификация вместо поминутной</translation>
    </message>
    <message>
        <source>Price per minute of calls to mobiles of one&apos;s own company</source>
        <translation>Цена минуты звонков на мобильные своей компании</translation>
    </message>
    <message>
        <source>Price per minute of calls to other mobiles</source>
        <translation>Цена минуты звонков на мобильные других компаний</translation>
    </message>
    <message>
        <source>Price per minute of calls to landlines</source>
        <translation>Цена минуты звонков на городские</translation>
    </message>
    <message>
        <source>Price per minute of calls from mobiles of one&apos;s own company</source>
        <translation>Цена минуты звонков с мобильных своей компании</translation>
    </message>
    <message>
        <source>Price per minute of calls from other mobiles</source>
        <translation>Цена минуты звонков с мобильных других компаний</translation>
    </message>
    <message>
        <source>Price per minute of calls from landlines</source>
        <translation>Цена минуты звонков с городских</translation>
    </message>
    <message>
        <source>Place among the plans, the cheapest first</source>
        <translation>Место среди тарифов, самый дешёвый первый</translation>
    </message>
    <message>
        <source>Monthly cost in conventional units</source>
        <translation>Стоимость в месяц, у. е.</translation>
    </message>
    <message>
        <source>Monthly cost in roubles</source>
        <translation>Стоимость в месяц, рубли</translation>
    </message>
    <message>
        <source>How much more than the cheapest plan, in conventional units</source>
        <translation>На сколько дороже самого дешёвого тарифа, у. е.</translation>
    </message>
    <message>
        <source>Not priced: a figure of this plan is marked.</source>
        <translation>Стоимость не подсчитана: одно из значений тарифа отмечено как неверное.</translation>
    </message>
    <message>
        <source>Not ranked: a figure of the usage is marked.</source>
        <translation>Тарифы не сравниваются: одна из цифр расхода отмечена.</translation>
    </message>
    <message>
        <source>Not ranked: the shares of talk time do not add up to 100.</source>
        <translation>Тарифы не сравниваются: доли времени разговоров в сумме не дают 100.</translation>
    </message>
    <message>
        <source>not ranked</source>
        <translation>не сравнивается</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Per second: none. %1</source>
        <translation>Посекундно: не задаётся. %1</translation>
    </message>
    <message>
        <source>Per second: yes</source>
        <translation>Посекундно: да</translation>
    </message>
    <message>
        <source>Per second: no</source>
        <translation>Посекундно: нет</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Тарификация</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>How a billed plan bills its calls: the fee&apos;s period, then the billed steps</source>
        <translation>Как тариф с тарификацией считает звонки: период абонентской платы, затем шаги тарификации</translation>
    </message>
    <message>
        <source>The minutes a billed plan includes each month, for the directions they cover</source>
        <translation>Минуты, включённые в тариф каждый месяц, и направления, на которые они действуют</translation>
    </message>
    <message>
        <source>A billed plan bills its calls by its own steps: see Billing.</source>
        <translation>Тариф с тарификацией считает звонки по своим шагам: см. «Тарификация».</translation>
    </message>
    <message>
        <source>No packages: every minute is paid</source>
        <translation>Пакетов нет: каждая минута платная</translation>
    </message>
</context>
<context>
    <name>compare::CostChart</name>
    <message>
        <source>Monthly cost by minutes</source>
        <translation>Стоимость в месяц по минутам</translation>
    </message>
    <message>
        <source>Minutes per month</source>
        <translation>Минут в месяц</translation>
    </message>
    <message>
        <source>Monthly cost, $</source>
        <translation>Стоимость в месяц, $</translation>
    </message>
    <message>
        <source>Cost, roubles</source>
        <translation>Стоимость, р.</translation>
    </message>
    <message>
        <source>no plan</source>
        <translation>нет тарифа</translation>
    </message>
    <message>
        <source>%1–%2 minutes: %3</source>
        <translation>%1–%2 минут: %3</translation>
    </message>
    <message>
        <source>No plan is ranked.</source>
        <translation>Ни один тариф не подсчитан.</translation>
    </message>
    <message>
        <source>Cheapest by minutes: %1.</source>
        <translation>Самый дешёвый по минутам: %1.</translation>
    </message>
    <message>
        <source>usage: %1 min</source>
        <translation>расход: %1 мин</translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation>Дешевле всех</translation>
    </message>
    <message>
        <source>Plans not drawn: %1</source>
        <translation>Не показано тарифов: %1</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>roubles</source>
        <translation>р.</translation>
    </message>
</context>
<context>
    <name>compare::DocumentEditor</name>
    <message>
        <source>Plan %1</source>
        <translation>Тариф %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>new plan</source>
        <translation>добавление тарифа</translation>
    </message>
    <message>
        <source>plan copy</source>
        <translation>дублирование тарифа</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>вставка</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>вырезание</translation>
    </message>
</context>
<context>
    <name>compare::ImportCallsDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>Об&amp;зор…</translation>
    </message>
    <message>
        <source>Call Logs</source>
        <translation>Журналы звонков</translation>
    </message>
    <message>
        <source>Call logs (*.xml *.csv);;All files (*)</source>
        <translation>Журналы звонков (*.xml *.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Numbering Registry Files</source>
        <translation>Файлы реестра нумерации</translation>
    </message>
    <message>
        <source>Registry files (*.csv);;All files (*)</source>
        <translation>Файлы реестра (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Import Calls</source>
        <translation>Импорт звонков</translation>
    </message>
    <message>
        <source>Rules File</source>
        <translation>Файл правил</translation>
    </message>
    <message>
        <source>Rules files (*.csv);;All files (*)</source>
        <translation>Файлы правил (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The usage is worked out from your phone&apos;s call log. The files are read here, on this computer, and nothing is sent anywhere.</source>
        <translation>Расход вычисляется по журналу звонков вашего телефона. Файлы читаются здесь, на этом компьютере, и ничего никуда не отправляется.</translation>
    </message>
    <message>
        <source>Call logs</source>
        <translation>Журналы звонков</translation>
    </message>
    <message>
        <source>Call &amp;logs</source>
        <translation>&amp;Журналы звонков</translation>
    </message>
    <message>
        <source>The phone&apos;s call log, as a call-log backup app writes it (XML, such as calls-….xml of “SMS Backup &amp; Restore”), or a list of calls in CSV with the columns start, direction, number and seconds.</source>
        <translation>Журнал звонков телефона в том виде, в каком его сохраняет программа резервного копирования звонков (XML, например calls-….xml из «SMS Backup &amp; Restore»), или список звонков в CSV со столбцами start, direction, number и seconds.</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Добавить…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>Add call logs</source>
        <translation>Добавить журналы звонков</translation>
    </message>
    <message>
        <source>Remove the call logs selected</source>
        <translation>Убрать выбранные журналы звонков</translation>
    </message>
    <message>
        <source>Tells your own network&apos;s mobiles from other networks&apos; and from landlines. The Russian Ministry of Digital Development (Минцифры России) publishes it as open data, “Выписка из реестра Российской системы и плана нумерации”, at %1 (formerly rossvyaz.gov.ru). Download the files DEF-9xx.csv (mobiles) and ABC-3xx.csv, ABC-4xx.csv, ABC-8xx.csv (landlines) and add them all.</source>
        <translation>Отличает мобильные номера вашей сети от номеров чужих сетей и от городских. Минцифры России публикует его как открытые данные, «Выписка из реестра Российской системы и плана нумерации», на %1 (раньше — на rossvyaz.gov.ru). Скачайте файлы DEF-9xx.csv (мобильные) и ABC-3xx.csv, ABC-4xx.csv, ABC-8xx.csv (городские) и добавьте их все.</translation>
    </message>
    <message>
        <source>Numbering registry files</source>
        <translation>Файлы реестра нумерации</translation>
    </message>
    <message>
        <source>&amp;Numbering registry</source>
        <translation>&amp;Реестр нумерации</translation>
    </message>
    <message>
        <source>A&amp;dd…</source>
        <translation>Доб&amp;авить…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>У&amp;брать</translation>
    </message>
    <message>
        <source>Add registry files</source>
        <translation>Добавить файлы реестра</translation>
    </message>
    <message>
        <source>Remove the registry files selected</source>
        <translation>Убрать выбранные файлы реестра</translation>
    </message>
    <message>
        <source>Your &amp;operator</source>
        <translation>Ваш &amp;оператор</translation>
    </message>
    <message>
        <source>Tick the operator of your SIM card as the registry names it, and each other name it is written under. Without one, every mobile counts as another network&apos;s.</source>
        <translation>Отметьте оператора своей SIM-карты так, как его называет реестр, и каждое другое название, под которым он записан. Без этого все мобильные считаются номерами чужих сетей.</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>Файл правил</translation>
    </message>
    <message>
        <source>&amp;Rules file (optional)</source>
        <translation>Файл &amp;правил (необязательно)</translation>
    </message>
    <message>
        <source>A CSV file with the columns prefix and class (own, other, landline or skip) that classes numbers by their first digits before the registry does. Leave it empty if you have none.</source>
        <translation>Файл CSV со столбцами prefix и class (own, other, landline или skip), который относит номера к направлениям по первым цифрам раньше реестра. Если такого файла нет, оставьте поле пустым.</translation>
    </message>
    <message>
        <source>Browse for the rules file</source>
        <translation>Выбрать файл правил</translation>
    </message>
    <message>
        <source>&amp;SIM cards</source>
        <translation>&amp;SIM-карты</translation>
    </message>
</context>
<context>
    <name>compare::MonthCostsDialog</name>
    <message>
        <source>Cost by Month</source>
        <translation>Помесячно</translation>
    </message>
    <message>
        <source>&amp;Roubles of each plan in each month, %1:</source>
        <translation>&amp;Рубли каждого тарифа в каждом месяце, %1:</translation>
    </message>
    <message>
        <source>Cost of each plan by month, roubles</source>
        <translation>Стоимость каждого тарифа по месяцам, рубли</translation>
    </message>
</context>
<context>
    <name>compare::MonthCostsModel</name>
    <message>
        <source>cannot be priced</source>
        <translation>не вычисляется</translation>
    </message>
    <message>
        <source>This month cannot be priced.</source>
        <translation>Стоимость этого месяца не вычисляется.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Тариф</translation>
    </message>
</context>
<context>
    <name>compare::OperatorPicker</name>
    <message>
        <source>Type a part of the name or the INN</source>
        <translation>Введите часть названия или ИНН</translation>
    </message>
    <message>
        <source>Find an operator</source>
        <translation>Поиск оператора</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <source>Reading the registry files</source>
        <translation>Чтение файлов реестра</translation>
    </message>
    <message>
        <source>%1 (INN %2)</source>
        <translation>%1 (ИНН %2)</translation>
    </message>
    <message>
        <source>Problems in the registry files:</source>
        <translation>Ошибки в файлах реестра:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>Add the registry files first: the operators are listed from them.</source>
        <translation>Сначала добавьте файлы реестра: список операторов берётся из них.</translation>
    </message>
    <message>
        <source>Reading the registry files…</source>
        <translation>Чтение файлов реестра…</translation>
    </message>
    <message>
        <source>These files hold no mobile numbers; add DEF-9xx.csv.</source>
        <translation>В этих файлах нет мобильных номеров; добавьте DEF-9xx.csv.</translation>
    </message>
    <message>
        <source>None ticked: every mobile number of the registry counts as another network&apos;s.</source>
        <translation>Ничего не отмечено: все мобильные номера реестра считаются номерами чужих сетей.</translation>
    </message>
    <message>
        <source>Ticked: %1.</source>
        <translation>Отмечено: %1.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
</context>
<context>
    <name>compare::PlanTermsPanel</name>
    <message>
        <source>&amp;1 To own</source>
        <translation>&amp;1 На свои</translation>
    </message>
    <message>
        <source>&amp;2 To other</source>
        <translation>&amp;2 На чужие</translation>
    </message>
    <message>
        <source>&amp;3 To landline</source>
        <translation>&amp;3 На городские</translation>
    </message>
    <message>
        <source>&amp;4 From own</source>
        <translation>&amp;4 Со своих</translation>
    </message>
    <message>
        <source>&amp;5 From other</source>
        <translation>&amp;5 С чужих</translation>
    </message>
    <message>
        <source>&amp;6 From landline</source>
        <translation>&amp;6 С городских</translation>
    </message>
    <message>
        <source>The package covers calls to mobiles of one&apos;s own company</source>
        <translation>Пакет на звонки на мобильные своей компании</translation>
    </message>
    <message>
        <source>The package covers calls to other mobiles</source>
        <translation>Пакет на звонки на мобильные других компаний</translation>
    </message>
    <message>
        <source>The package covers calls to landlines</source>
        <translation>Пакет на звонки на городские</translation>
    </message>
    <message>
        <source>The package covers calls from mobiles of one&apos;s own company</source>
        <translation>Пакет на звонки с мобильных своей компании</translation>
    </message>
    <message>
        <source>The package covers calls from other mobiles</source>
        <translation>Пакет на звонки с мобильных других компаний</translation>
    </message>
    <message>
        <source>The package covers calls from landlines</source>
        <translation>Пакет на звонки с городских</translation>
    </message>
    <message>
        <source>Plan terms</source>
        <translation>Условия тарифа</translation>
    </message>
    <message>
        <source>Kind of plan</source>
        <translation>Вид тарифа</translation>
    </message>
    <message>
        <source>Fixed formula</source>
        <translation>По формуле</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>С тарификацией</translation>
    </message>
    <message>
        <source>A plan on the fixed formula: the per-second box and its prices decide its cost. A billed plan has billing steps, free calls and packages.</source>
        <translation>Тариф по формуле: его стоимость решают флажок «Посекундно» и цены. У тарифа с тарификацией есть шаги тарификации, бесплатные звонки и пакеты.</translation>
    </message>
    <message>
        <source>The fee is paid per</source>
        <translation>Абонентская плата берётся за</translation>
    </message>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>day</source>
        <translation>сутки</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Тарификация</translation>
    </message>
    <message>
        <source>per minute</source>
        <translation>поминутная</translation>
    </message>
    <message>
        <source>per second</source>
        <translation>посекундная</translation>
    </message>
    <message>
        <source>from the 61st second</source>
        <translation>с 61-й секунды</translation>
    </message>
    <message>
        <source>own steps</source>
        <translation>своя</translation>
    </message>
    <message>
        <source>First step: a call up to this many seconds is billed as this many</source>
        <translation>Первый шаг: звонок до стольких секунд оплачивается как столько секунд</translation>
    </message>
    <message>
        <source>Next steps: the rest is billed in blocks of this many seconds</source>
        <translation>Следующие шаги: остальное оплачивается блоками по столько секунд</translation>
    </message>
    <message>
        <source>Calls shorter than this many seconds are free</source>
        <translation>Звонки короче стольких секунд бесплатны</translation>
    </message>
    <message>
        <source>Packages, drawn in this order</source>
        <translation>Пакеты, расходуются в этом порядке</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Д&amp;обавить</translation>
    </message>
    <message>
        <source>Rem&amp;ove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>U&amp;p</source>
        <translation>Вы&amp;ше</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Ниже</translation>
    </message>
    <message>
        <source>Add a package</source>
        <translation>Добавить пакет</translation>
    </message>
    <message>
        <source>Remove the package</source>
        <translation>Удалить пакет</translation>
    </message>
    <message>
        <source>Move the package up</source>
        <translation>Переместить пакет выше</translation>
    </message>
    <message>
        <source>Move the package down</source>
        <translation>Переместить пакет ниже</translation>
    </message>
    <message>
        <source>Minutes the package includes a month</source>
        <translation>Минут в пакете на месяц</translation>
    </message>
    <message>
        <source>&amp;Carry over unused minutes</source>
        <translation>Перенос остатка на с&amp;ледующий месяц</translation>
    </message>
    <message>
        <source>Fee per&amp;iod:</source>
        <translation>Плата &amp;за:</translation>
    </message>
    <message>
        <source>&amp;Billing:</source>
        <translation>Т&amp;арификация:</translation>
    </message>
    <message>
        <source>First &amp;step, s:</source>
        <translation>П&amp;ервый шаг, с:</translation>
    </message>
    <message>
        <source>&amp;Next steps, s:</source>
        <translation>Следую&amp;щие шаги, с:</translation>
    </message>
    <message>
        <source>Free un&amp;der, s:</source>
        <translation>&amp;Бесплатно короче, с:</translation>
    </message>
    <message>
        <source>Si&amp;ze, minutes:</source>
        <translation>&amp;Размер, минут:</translation>
    </message>
    <message>
        <source>Packa&amp;ges:</source>
        <translation>Пакет&amp;ы:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>Вид &amp;тарифа:</translation>
    </message>
    <message>
        <source>new package</source>
        <translation>добавление пакета</translation>
    </message>
    <message>
        <source>package removal</source>
        <translation>удаление пакета</translation>
    </message>
    <message>
        <source>No plan is chosen in the table.</source>
        <translation>В таблице не выбран тариф.</translation>
    </message>
    <message>
        <source>Plan “%1”</source>
        <translation>Тариф «%1»</translation>
    </message>
    <message>
        <source>Unused minutes move to the next month</source>
        <translation>Остаток минут переносится на следующий месяц</translation>
    </message>
    <message>
        <source>kind change</source>
        <translation>изменение вида тарифа</translation>
    </message>
    <message>
        <source>fee period change</source>
        <translation>изменение периода платы</translation>
    </message>
    <message>
        <source>billing change</source>
        <translation>изменение тарификации</translation>
    </message>
    <message>
        <source>package move</source>
        <translation>перемещение пакета</translation>
    </message>
    <message>
        <source>package change</source>
        <translation>изменение пакета</translation>
    </message>
    <message>
        <source>Covers calls:</source>
        <translation>Звонки в пакете:</translation>
    </message>
    <message>
        <source>The package covers no calls: tick one direction at least.</source>
        <translation>Пакет не покрывает никаких звонков: отметьте хотя бы одно направление.</translation>
    </message>
</context>
<context>
    <name>compare::PricingProgress</name>
    <message>
        <source>Pricing the plans over the calls…</source>
        <translation>Стоимость тарифов считается по звонкам…</translation>
    </message>
    <message>
        <source>Pricing</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Plans priced over the calls</source>
        <translation>Расчёт тарифов по звонкам</translation>
    </message>
</context>
<context>
    <name>compare::RecentFiles</name>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
</context>
<context>
    <name>compare::SimPicker</name>
    <message>
        <source>SIM cards</source>
        <translation>SIM-карты</translation>
    </message>
    <message>
        <source>Reading the call logs</source>
        <translation>Чтение журналов звонков</translation>
    </message>
    <message>
        <source>Add the call logs first: the SIM cards are listed from them.</source>
        <translation>Сначала добавьте журналы звонков: SIM-карты перечисляются по ним.</translation>
    </message>
    <message>
        <source>Reading the call logs…</source>
        <translation>Чтение журналов звонков…</translation>
    </message>
    <message>
        <source>The SIM cards are listed once the call logs can be read; the import names the problem.</source>
        <translation>SIM-карты появятся, когда журналы звонков удастся прочитать; при импорте будет указано, что мешает.</translation>
    </message>
    <message>
        <source>The calls are of one SIM card, or the log names none: all of them are counted.</source>
        <translation>Звонки сделаны с одной SIM-карты или журнал не указывает карту: учитываются все.</translation>
    </message>
    <message>
        <source>The calls are of several SIM cards: tick those whose calls to count.</source>
        <translation>Звонки сделаны с нескольких SIM-карт: отметьте те, чьи звонки учитывать.</translation>
    </message>
    <message>
        <source>Only the calls of the cards ticked are counted.</source>
        <translation>Учитываются только звонки отмеченных карт.</translation>
    </message>
</context>
<context>
    <name>compare::UsagePanel</name>
    <message>
        <source>&amp;Minutes per month:</source>
        <translation>&amp;Минут в месяц:</translation>
    </message>
    <message>
        <source>Minutes per month</source>
        <translation>Минут в месяц</translation>
    </message>
    <message>
        <source>Calls under a minute, % of &amp;time:</source>
        <translation>Звонки короче минуты, % &amp;времени:</translation>
    </message>
    <message>
        <source>Share of talk time in calls under a minute, per cent</source>
        <translation>Доля времени разговоров в звонках короче минуты, процентов</translation>
    </message>
    <message>
        <source>Their average &amp;length, s:</source>
        <translation>Их средняя &amp;длительность, с:</translation>
    </message>
    <message>
        <source>Average length of a call under a minute, seconds</source>
        <translation>Средняя длительность звонка короче минуты, секунд</translation>
    </message>
    <message>
        <source>&amp;Rate, roubles per $:</source>
        <translation>&amp;Курс, рублей за $:</translation>
    </message>
    <message>
        <source>Exchange rate, roubles per conventional unit</source>
        <translation>Курс, рублей за условную единицу</translation>
    </message>
    <message>
        <source>To own:</source>
        <translation>На свои:</translation>
    </message>
    <message>
        <source>Share of calls to mobiles of one&apos;s own company, per cent</source>
        <translation>Доля звонков на мобильные своей компании, процентов</translation>
    </message>
    <message>
        <source>To other:</source>
        <translation>На чужие:</translation>
    </message>
    <message>
        <source>Share of calls to other mobiles, per cent</source>
        <translation>Доля звонков на мобильные других компаний, процентов</translation>
    </message>
    <message>
        <source>To landline:</source>
        <translation>На городские:</translation>
    </message>
    <message>
        <source>Share of calls to landlines, per cent</source>
        <translation>Доля звонков на городские, процентов</translation>
    </message>
    <message>
        <source>From own:</source>
        <translation>Со своих:</translation>
    </message>
    <message>
        <source>Share of calls from mobiles of one&apos;s own company, per cent</source>
        <translation>Доля звонков с мобильных своей компании, процентов</translation>
    </message>
    <message>
        <source>From other:</source>
        <translation>С чужих:</translation>
    </message>
    <message>
        <source>Share of calls from other mobiles, per cent</source>
        <translation>Доля звонков с мобильных других компаний, процентов</translation>
    </message>
    <message>
        <source>From landline:</source>
        <translation>С городских:</translation>
    </message>
    <message>
        <source>Share of calls from landlines, per cent</source>
        <translation>Доля звонков с городских, процентов</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>Share of talk time, %</source>
        <translation>Доля времени разговоров, %</translation>
    </message>
    <message>
        <source>Sum of shares: —. Every share must be a number.</source>
        <translation>Сумма долей: —. Каждая доля должна быть числом.</translation>
    </message>
    <message>
        <source>Sum of shares: %1 %</source>
        <translation>Сумма долей: %1 %</translation>
    </message>
    <message>
        <source>Sum of shares: %1 %. It must be 100: no plan is ranked until it is.</source>
        <translation>Сумма долей: %1 %. Она должна быть 100: до тех пор тарифы не сравниваются.</translation>
    </message>
</context>
</TS>
