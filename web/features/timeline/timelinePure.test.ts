import { describe, expect, it } from 'vitest'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { BLOCK_PALETTE, NO_TAG_COLOUR, blockColour, sortedRoots, textOn } from './calendarBlocks'
import { cardFileName, CARD_MIN_HEIGHT, layoutCard } from './cardLayout'
import { dragSpan, snapSpan, clickSpan } from './calendarDrag'
import { comparisonParagraphs } from './comparisonText'
import { buildDayGroups, dayHeading } from './dayGroups'
import { exportDate, exportFileName, goesToZip } from './exportNames'
import { heatLevel, heatThresholds } from './heatLevels'
import { buildHeatMonths, heatGrid } from './heatMonths'
import { moveHeatWindow } from './heatWindow'
import { highlightPieces } from './keywordHighlight'
import { periodBounds } from './listPeriods'
import { analyseResults, keywordFilter } from './searchAnalysis'
import { recentRecordTags } from './tagChooser'
import { clockSpan, planSpan, plannedTime } from './calendarItems'
import { leadingBlanks, monthGrid, weekParts } from './timelineDates'

const ZONE = 'Asia/Shanghai'
let nextId = 1
const rec = (start: string, end: string, extra: Partial<StoreRecord> = {}): StoreRecord => ({
  id: nextId++, start_time: `${start}:00+08:00`, end_time: `${end}:00+08:00`, content: '事', tags: [],
  hierarchicalTags: [], original_text: '', images: [], rating: 0, import_source: null, capture_location: null,
  created_at: '', ...extra,
})

describe('heat levels', () => {
  it('takes thresholds at whole positions of the sorted positive scores', () => {
    const thresholds = heatThresholds([3, 0, 1, 2])
    expect(thresholds).toEqual([1, 2, 2])
    expect([0, 1, 2, 3].map((s) => heatLevel(s, thresholds))).toEqual([0, 1, 2, 4])
  })
  it('falls back to fixed thresholds without activity', () => {
    expect(heatThresholds([0, 0])).toEqual([0.5, 2, 4])
  })
})

describe('calendar dates', () => {
  it.each([
    ['2026-03-10', { year: 2026, month: 3, week: 11 }],
    ['2026-01-01', { year: 2025, month: 12, week: 53 }],
    ['2026-01-04', { year: 2026, month: 1, week: 2 }],
  ])('places the week of %s', (date, parts) => expect(weekParts(date)).toEqual(parts))

  it('starts a month grid on the Monday before the 1st and leaves blanks for a Wednesday start', () => {
    expect(leadingBlanks(2025, 10)).toBe(2) // 1 October 2025 is a Wednesday
    const grid = monthGrid(2026, 3) // 1 March 2026 is a Sunday
    expect(grid).toHaveLength(42)
    expect(grid.slice(0, 7)).toEqual(['2026-02-23', '2026-02-24', '2026-02-25', '2026-02-26', '2026-02-27', '2026-02-28', '2026-03-01'])
  })

  it.each([
    ['back a year', { year: 2025, month: 3 }, -1, { year: 2024, month: 3 }],
    ['forward stops at the current month', { year: 2025, month: 3 }, 1, { year: 2026, month: 3 }],
    ['forward from the current month stays', { year: 2026, month: 3 }, 1, { year: 2026, month: 3 }],
    ['forward clamps a later month', { year: 2025, month: 9 }, 1, { year: 2026, month: 3 }],
  ] as const)('moves the heat window %s', (_n, from, by, to) => {
    expect(moveHeatWindow(from, by, { year: 2026, month: 3 })).toEqual(to)
  })

  it('cuts list periods on the calendar', () => {
    expect(periodBounds('week', '2026-03-10')).toEqual({ from: '2026-03-09', to: '2026-03-10' })
    expect(periodBounds('lastMonth', '2026-01-15')).toEqual({ from: '2025-12-01', to: '2025-12-31' })
    expect(periodBounds('3days', '2026-03-01')).toEqual({ from: '2026-02-27', to: '2026-03-01' })
  })
})

describe('day groups', () => {
  it.each([
    ['10:15 after a 10:00 end', '10:15', []],
    ['10:20 after a 10:00 end', '10:20', [20]],
  ])('%s', (_n, second, gaps) => {
    const [group] = buildDayGroups([rec('2026-03-10T09:00', '2026-03-10T10:00'), rec(`2026-03-10T${second}`, '2026-03-10T11:00')], ZONE, 'asc')
    expect(group!.items.filter((i) => i.kind === 'gap').map((i) => (i.kind === 'gap' ? i.minutes : 0))).toEqual(gaps)
  })

  it('heads a day with its count and total, and orders days by the axis', () => {
    const records = [
      rec('2026-03-09T08:00', '2026-03-09T09:00'),
      rec('2026-03-10T09:00', '2026-03-10T10:00'),
      rec('2026-03-10T10:00', '2026-03-10T11:00'),
      rec('2026-03-10T11:00', '2026-03-10T11:15'),
    ]
    const asc = buildDayGroups(records, ZONE, 'asc')
    expect(asc.map((g) => g.date)).toEqual(['2026-03-09', '2026-03-10'])
    expect(dayHeading(asc[1]!)).toBe('3 段 · 2 小时 15 分钟')
    expect(buildDayGroups(records, ZONE, 'desc').map((g) => g.date)).toEqual(['2026-03-10', '2026-03-09'])
  })

  it('cuts days in the user zone: 07:00 on 10 March at +08:00 is 10 March', () => {
    const [group] = buildDayGroups([{ ...rec('2026-03-10T07:00', '2026-03-10T08:00') }], ZONE, 'asc')
    expect(group!.date).toBe('2026-03-10')
  })
})

describe('heat grid', () => {
  it('starts months that begin on a Wednesday with two blanks and labels each month at its first column', () => {
    const months = buildHeatMonths({ year: 2025, month: 11 }, new Map(), () => null).slice(-2) // October and November 2025
    const grid = heatGrid(months)
    expect(grid.cells.slice(0, 3).map((c) => c?.date ?? null)).toEqual([null, null, '2025-10-01'])
    expect(grid.labels).toEqual([{ name: '10月', column: 0 }, { name: '11月', column: 4 }])
    expect(grid.cells.length % 7).toBe(0)
  })
})

describe('search', () => {
  const found = [
    rec('2026-03-10T07:00', '2026-03-10T08:30', { content: '读书 a.b', tags: ['学习'] }),
    rec('2026-03-09T23:00', '2026-03-09T23:30', { content: '散步', tags: ['健康'] }),
  ]
  it('counts a 07:00 start at +08:00 for that day in the daily bars and active days', () => {
    const analysis = analyseResults(found, ZONE)
    expect(analysis).toMatchObject({ totalMinutes: 120, count: 2, activeDays: 2 })
    expect(analysis.perDay.map((b) => [b.label, b.minutes])).toEqual([['3/10', 90], ['3/9', 30]])
    expect(analysis.topTags.map((b) => b.label)).toEqual(['学习', '健康'])
  })
  it.each([
    ['content, ignoring case', 'A.B', 1],
    ['a flat tag', '健康', 1],
    ['a pattern character, read literally', 'a?b', 0],
  ])('filters by %s', (_n, keyword, count) => expect(keywordFilter(found, keyword)).toHaveLength(count))
})

describe('recent tags for the editor', () => {
  it('lists the newest records\' tags first, each once', () => {
    const records = [
      rec('2026-03-08T09:00', '2026-03-08T10:00', { tags: ['旧'] }),
      rec('2026-03-10T09:00', '2026-03-10T10:00', { tags: ['工作'], hierarchicalTags: [{ primary: '工作', secondary: '会议', full: '工作/会议' }] }),
      rec('2026-03-09T09:00', '2026-03-09T10:00', { tags: ['读书', '旧'] }),
    ]
    expect(recentRecordTags(records)).toEqual(['工作/会议', '读书', '旧'])
    expect(recentRecordTags(records, 2)).toEqual(['工作/会议', '读书'])
  })
})

describe('calendar drags', () => {
  it('shows 10:37 while dragging an end down 37 px and saves 10:30', () => {
    const shown = dragSpan('end', { start: 540, end: 600 }, 37)
    expect(shown).toEqual({ start: 540, end: 637 })
    expect(snapSpan(shown)).toEqual({ start: 540, end: 630 })
  })
  it('stops a 23:00-23:45 move at 23:14-23:59 and saves 23:15-24:00', () => {
    const shown = dragSpan('move', { start: 1380, end: 1425 }, 30)
    expect(shown).toEqual({ start: 1394, end: 1439 })
    expect(snapSpan(shown)).toEqual({ start: 1395, end: 1440 })
  })
  it.each([
    ['the start stops 15 minutes before the end', 'start', 100, { start: 585, end: 600 }],
    ['the start stops at midnight', 'start', -900, { start: 0, end: 600 }],
    ['the end stops 15 minutes after the start', 'end', -100, { start: 540, end: 555 }],
  ] as const)('%s', (_n, kind, dy, span) => expect(dragSpan(kind, { start: 540, end: 600 }, dy)).toEqual(span))
  it('creates from a double click on the quarter hour', () => {
    expect(clickSpan(547)).toEqual({ start: 540, end: 570 })
  })
})

describe('exports', () => {
  it.each([
    ['today with a theme that holds "/"', 'today', '读书/写作', '读书_写作-2026_3_10.markdown'],
    ['today with a theme of colons and backslashes', 'today', '计划:A\\B', '计划_A_B-2026_3_10.markdown'],
    ['today without a theme', 'today', null, '2026_3_10-时间记录与复盘.markdown'],
    ['the week', 'week', '读书', '本周完整报告-2026_3_10.markdown'],
    ['three days', '3days', null, '时间线完整报告-2026_3_10.markdown'],
  ] as const)('names %s', (_n, period, theme, name) => {
    expect(exportFileName(period, 'markdown', '2026_3_10', theme)).toBe(name)
  })
  it('dates the name in the zone', () => {
    expect(exportDate(new Date('2026-03-09T20:00:00Z'), ZONE)).toBe('2026_3_10')
  })
  it('zips every period but one day, unless PDF', () => {
    expect([goesToZip('week', 'markdown'), goesToZip('today', 'markdown'), goesToZip('week', 'pdf')]).toEqual([true, false, false])
  })
})

describe('day card', () => {
  const measure = (text: string) => [...text].length * 34
  it('keeps the minimum height and writes durations as the card does', () => {
    const card = layoutCard([rec('2026-03-10T09:00', '2026-03-10T10:30')], ZONE, measure)
    expect(card.height).toBe(CARD_MIN_HEIGHT)
    expect(card.records[0]!.duration).toBe('1h30m')
    expect(card.summary).toBe('1 条时间记录  ·  1小时30分钟')
    expect(card.records[0]!.time).toBe('09:00 - 10:30')
  })
  it('grows past the minimum with 40 long records', () => {
    const long = Array.from({ length: 40 }, (_, i) =>
      rec(`2026-03-10T${String(Math.floor(i / 2)).padStart(2, '0')}:00`, `2026-03-10T${String(Math.floor(i / 2)).padStart(2, '0')}:20`, { content: '很长的内容'.repeat(12) }))
    expect(layoutCard(long, ZONE, measure).height).toBeGreaterThan(CARD_MIN_HEIGHT)
  })
  it('names the download after the date', () => expect(cardFileName('2026-03-10')).toBe('溪笺时间轴_20260310.png'))
})

describe('texts', () => {
  it.each([
    ['a literal dot', 'xa.b abc', 'a.b', [['x', false], ['a.b', true], [' abc', false]]],
    ['an ampersand, ignoring case', 'A&B amp', 'a&b', [['A&B', true], [' amp', false]]],
    ['no match inside an escape', 'a&b', 'amp', [['a&b', false]]],
    ['after letters whose lower case is longer', 'İİ ab', 'ab', [['İİ ', false], ['ab', true]]],
  ] as const)('highlights %s', (_n, text, keyword, pieces) => {
    expect(highlightPieces(text, keyword).map((p) => [p.text, p.mark])).toEqual(pieces)
  })
  it('turns the AI analysis into plain paragraphs', () => {
    expect(comparisonParagraphs('# 标题\n\n**当天** 有*两*项\n\n\n## 建议')).toEqual(['标题', '当天 有两项', '建议'])
  })
})

describe('calendar block colours', () => {
  const tagged = (tags: string[], full: string[] = []) => ({ tags, hierarchicalTags: full.map((f) => ({ primary: f.split('/')[0]!, secondary: f.split('/')[1], full: f })) })
  const held = [tagged(['读书']), tagged(['工作'], ['工作/会议']), tagged(['运动'])]
  const roots = sortedRoots(held)
  it.each([
    ['the user colour of the full path', tagged(['工作'], ['工作/会议']), { '工作/会议': '#123456', 工作: '#654321' }, '#123456'],
    ['else that of its root', tagged(['工作'], ['工作/会议']), { 工作: '#654321' }, '#654321'],
    ['else the palette at the root\'s place among the held roots', tagged(['运动']), {}, BLOCK_PALETTE[roots.indexOf('运动')]],
    ['a record without tags', tagged([]), {}, NO_TAG_COLOUR],
  ])('takes %s', (_n, record, colours, colour) => expect(blockColour(record, roots, colours)).toBe(colour))
  it('puts the soft palette of the theme over the colour', () => {
    expect(blockColour(tagged(['工作']), roots, {}, ['#aaaaaa', '#bbbbbb', '#cccccc', '#dddddd', '#eeeeee'])).toBe('#aaaaaa')
  })
  it.each([
    ['#ffbb33', '#1f2937'],
    ['#1f77b4', '#ffffff'],
    ['not a colour', '#ffffff'],
  ])('writes on %s in %s', (colour, text) => expect(textOn(colour)).toBe(text))
})

describe('plans on the calendar', () => {
  it.each([
    ['a plan inside the day', '2026-03-10T09:00', '2026-03-10T10:00', { start: 540, end: 600 }],
    ['a plan ending at the next midnight stays on its day', '2026-03-10T23:00', '2026-03-11T00:00', { start: 1380, end: 1440 }],
    ['a plan running into the next day is not drawn', '2026-03-10T23:00', '2026-03-11T01:00', null],
  ])('%s', (_n, plannedStartTime, plannedEndTime, span) => {
    expect(planSpan({ plannedStartTime, plannedEndTime }, '2026-03-10', ZONE)).toEqual(span)
  })
  it('sends planned times on the service clock, not as instants', () => {
    expect(plannedTime('2026-03-10', 420, 'Asia/Tokyo')).toBe('2026-03-10T06:00')
    expect(plannedTime('2026-03-10', 1440, ZONE)).toBe('2026-03-11T00:00')
  })
  it.each([
    ['an ordinary span', '09:30', '10:15', { start: 570, end: 615 }],
    ['an end at 00:00 is that day\'s 24:00', '23:00', '00:00', { start: 1380, end: 1440 }],
  ])('reads the dialog times: %s', (_n, start, end, span) => expect(clockSpan(start, end)).toEqual(span))
})
