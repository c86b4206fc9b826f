/*
 * Turns files or bytes in memory into the frames a design keeps. The entry points open or identify
 * the inputs and hand them to Import, which settles the request, plans which frames to take,
 * decodes them and adds facts about the source. ChooseCrop goes only as far as settling, to tell
 * the crop without decoding the planned frames. Settling has to come before planning, which relies
 * on its adjusted request and on its bound on the total.
 */
#include "disc/frames/FrameImport.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/Limits.h"
#include "disc/frames/ImportDecoding.h"
#include "disc/frames/ImportInputs.h"
#include "disc/frames/ImportPlan.h"
#include "disc/frames/VideoSettling.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString InputsName(const std::vector<Input>& inputs, const QStringList& paths)
{
    //: Stands for the file's name where a reason is given for several files at once.
    return paths.size() == 1   ? paths[0]
           : inputs.size() == 1 ? inputs[0].name
                                : QCoreApplication::translate("FrameImport", "the inputs");
}

ImportedFrames Import(std::vector<Input> inputs, const ImportRequest& given, const QString& name)
{
    const Settled settled = Settle(inputs, given, name);
    // From here on use this request, not the one given: settling may have changed it. The
    // reference points into settled, which must outlive it.
    const ImportRequest& request = settled.request;
    qint64 total = 0; // within bounds: Settle checked it
    for (const Input& input : inputs)
        total += input.frames;
    // The cast to int relies on the bound that Settle checked.
    const Plan plan = MakePlan(request, int(total), name);
    ImportedFrames result = DecodePlanned(inputs, plan, request.progress, request.oneScale);
    result.sourceFrameCount = int(total);
    // Both ends of the range count: frames 10 to 19 are 10 frames.
    result.rangeFrameCount = request.range.IsAll() ? int(total) : request.range.last - request.range.first + 1;
    result.delaysMs = RangeDelays(inputs, request.range);
    // One video among several inputs is enough to set this.
    result.video = std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.IsVideo(); });
    result.loop = settled.loop;
    result.crop = settled.crop;
    return result;
}

} // namespace

double TotalSeconds(const QList<int>& delaysMs)
{
    // Summed in 64 bits, as many long delays could overflow an int. 25 delays of 40 ms give 1.0
    // second; an empty list gives 0, which SpeedAgainstSource takes as no timing.
    qint64 total = 0;
    for (int delay : delaysMs)
        total += delay;
    return total / 1000.0;
}

ImportedFrames ImportFrames(const ImportRequest& request)
{
    if (request.paths.isEmpty())
        throw FrameImportError(QCoreApplication::translate("FrameImport", "No pictures were given."));
    std::vector<Input> inputs = OpenInputs(request.paths, request.asGiven);
    // Taken before the inputs are moved away in the next call, since it reads them.
    const QString name = InputsName(inputs, request.paths);
    return Import(std::move(inputs), request, name);
}

CropChoice ChooseCrop(const ImportRequest& request)
{
    if (request.paths.isEmpty())
        throw FrameImportError(QCoreApplication::translate("FrameImport", "No pictures were given."));
    std::vector<Input> inputs = OpenInputs(request.paths, request.asGiven);
    const QString name = InputsName(inputs, request.paths);
    // Opens and settles just as ImportFrames does, so the same request leads to the crop by the
    // same steps.
    const Settled settled = Settle(inputs, request, name);
    if (settled.crop)
        return *settled.crop;
    CropChoice whole; // nothing asked: the whole of the first input
    // front() on an empty vector is undefined, so no inputs give a null rectangle instead.
    whole.rectangle = inputs.empty() ? QRect() : QRect(QPoint(0, 0), inputs.front().size);
    return whole;
}

ImportedFrames ImportFrames(const QStringList& paths, int wanted, const ImportProgress& progress)
{
    // Everything but these three fields stays at the request's defaults.
    ImportRequest request;
    request.paths = paths;
    request.frames = wanted;
    request.progress = progress;
    return ImportFrames(request);
}

ImportedFrames ImportFramesFromData(const QByteArray& data, const QString& name, int wanted)
{
    Input input;
    input.name = name;
    input.bytes = data;
    // Must run before the input is moved into the list, as it fills in this object.
    Identify(input, data);
    std::vector<Input> inputs;
    inputs.push_back(std::move(input));
    // The paths stay empty, which ImportFrames would refuse; going straight to Import passes by
    // that check, and the given name stands in for messages.
    ImportRequest request;
    request.frames = wanted;
    return Import(std::move(inputs), request, name);
}
