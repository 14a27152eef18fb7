// SPDX-License-Identifier: MIT
#include "compare/files/plan_document_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "compare/files/file_name.h"
#include "compare/model/diagnostic_texts.h"
#include "costs/comparison.h"
#include "costs/csv.h"
#include "costs/plan_pricing.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"

namespace compare {

namespace {

// Turns plan files into documents, and checked documents into plan files or CSV. Both ways of
// opening end in Opened, which gives either a document or the error lines joined into one text.
// Save and ComparisonCsv work from the file held in the check, and Save passes its text on to
// WriteAtomically, which fills a temporary file first and renames it over the target as its last
// step.
OpenedDocument Opened(const plans::ReadResult& read, const QString& shownName) {
  if (read.ok()) return {compare::DocumentFromPlanFile(read.file), {}};
  QStringList lines;
  for (const plans::Diagnostic& error : read.errors) lines.append(DiagnosticTexts::FileMessage(shownName, error));
  return {std::nullopt, lines.join(QLatin1Char('\n'))};
}

}  // namespace

OpenedDocument PlanDocumentFile::Open(const QString& path) {
  return Opened(plans::ReadPlanFile(NativeFileName(path).toStdString()), path);
}

OpenedDocument PlanDocumentFile::OpenStandardInput() {
  return Opened(plans::ReadPlanStream(stdin), QStringLiteral("<stdin>"));
}

QString PlanDocumentFile::Save(const compare::DocumentCheck& check, const QString& path) {
  return WriteAtomically(path, QByteArray::fromStdString(plans::WritePlanText(check.file)));
}

QByteArray PlanDocumentFile::ComparisonCsv(const compare::DocumentCheck& check, const costs::CallLog* callLog) {
  if (!callLog) return QByteArray::fromStdString(costs::ComparisonCsv(check.file, costs::ComparePlans(check.file)));
  const std::vector<costs::PlanPrice> prices = costs::PricePlans(check.file, callLog);
  // These are pointers into prices, which must therefore stay alive and unchanged until the
  // ranking has been written out.
  std::vector<const costs::PlanPrice*> each;
  each.reserve(prices.size());
  for (const costs::PlanPrice& price : prices) each.push_back(&price);
  return QByteArray::fromStdString(costs::ComparisonCsv(check.file, costs::RankPrices(check.file, each)));
}

QString PlanDocumentFile::WriteAtomically(const QString& path, const QByteArray& bytes) {
  const auto failed = [&path](int error) {
    return tr("%1 cannot be written: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
  };
  // By the name's own bytes: QSaveFile would write another file for a name
  // that is not UTF-8. Through a link, the file it names is replaced.
  QByteArray target = NativeFileName(path);
  // For a file that does not exist yet realpath gives null, and the name is used as it stands. Its
  // result is allocated with malloc, so it is copied and then freed.
  if (char* real = ::realpath(target.constData(), nullptr)) {
    target = real;
    std::free(real);
  }
  // Beside the target, because rename cannot move a file to another file system. mkstemp replaces
  // the X's in place, so temporary then holds the name to rename or unlink.
  QByteArray temporary = target + ".XXXXXX";
  const int file = ::mkstemp(temporary.data());
  if (file < 0) return failed(errno);
  struct stat old {};
  // The old file's permissions, or those a new file gets.
  mode_t mode = 0;
  if (::stat(target.constData(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives the
    // mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // mkstemp makes a file that its owner alone can read and write, so the mode has to be set here.
  int error = ::fchmod(file, mode) == 0 ? 0 : errno;
  // A write that stops short is tried on, so that the next one fails with
  // the reason (EFBIG, ENOSPC).
  for (qsizetype done = 0; error == 0 && done < bytes.size();) {
    const ssize_t wrote = ::write(file, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (wrote > 0) {
      done += wrote;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && ::fsync(file) != 0) error = errno;
  // The file is closed after a failure too, but an earlier error is kept, so that the message
  // names the first cause.
  if (::close(file) != 0 && error == 0) error = errno;
  // The old file is touched only here, after the new one has been written, synced and closed
  // without an error.
  if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
  if (error == 0) return {};
  ::unlink(temporary.constData());
  return failed(error);
}

}  // namespace compare
