// A day's time records for the archive's popup and the calendar dialog, read from the service.
import { recordsApi } from '@/core/api/services/recordsApi'
import { addDays } from '@/core/time/calendarMath'
import { getUserTimezone } from '@/core/time/userTimezone'
import { startDate } from '@/features/capture/records/recordOrder'
import { recordTagList, stripTagMarks } from '@/features/capture/tags/tagPaths'
import { wallOf } from '../export/exportDays'
import { durationText } from '../today/todayFigures'

export interface DayRecordRow {
  start: string
  end: string
  minutes: number
  duration: string
  text: string
  tags: string[]
  startTime: string
}

export interface RecordLike {
  start_time?: string
  end_time?: string
  startTime?: string
  endTime?: string
  content?: string
  tags?: string[] | null
  hierarchicalTags?: unknown[] | null
}

export function dayRecordRows(records: readonly RecordLike[], date: string, zone = getUserTimezone()): DayRecordRow[] {
  return records
    .map((r) => ({ ...r, start_time: r.start_time ?? r.startTime ?? '', end_time: r.end_time ?? r.endTime ?? '' }))
    .filter((r) => r.start_time && startDate({ start_time: r.start_time }, zone) === date)
    .sort((a, b) => Date.parse(a.start_time) - Date.parse(b.start_time))
    .map((r) => {
      const minutes = Math.max(0, Math.round((Date.parse(r.end_time) - Date.parse(r.start_time)) / 60_000)) || 0
      return {
        start: wallOf(r.start_time, zone).time, end: wallOf(r.end_time, zone).time, minutes, duration: durationText(minutes),
        text: stripTagMarks(r.content ?? ''), tags: recordTagList({ tags: r.tags ?? [], hierarchicalTags: r.hierarchicalTags ?? [] }),
        startTime: r.start_time,
      }
    })
}

/** The records starting on the day, read from `from` to the day after (100 at most). */
export async function loadDayRecords(date: string, from = date): Promise<DayRecordRow[]> {
  const answer = await recordsApi.getRecords({ startDate: from, endDate: addDays(date, 1), limit: 100, page: 1 })
  if (answer?.success !== true) throw new Error(answer?.message || '加载时间记录失败')
  return dayRecordRows(Array.isArray(answer.data?.records) ? answer.data.records : [], date)
}
