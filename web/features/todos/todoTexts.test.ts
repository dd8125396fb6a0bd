// @vitest-environment happy-dom
import { afterAll, describe, expect, it } from 'vitest'
import { appI18n, chooseLocale } from '@/core/i18n/appI18n'
import type { LocaleCode } from '@/core/i18n/locales'
import { PERIOD_LABELS } from '@/features/analytics/analyticsPeriods'
import { recordZipName, todoFileName } from '@/features/analytics/exports/todoExports'
import { QUADRANT_LABELS } from './quadrant'

// The todo and analytics page texts ship with their pages in every locale; the paths that lag behind
// the source stay Chinese outside English, and analytics1014 exists in Chinese and English only.
describe('the todo and analytics texts in each locale', () => {
  afterAll(() => chooseLocale('zh'))

  it.each<[LocaleCode, string, string]>([
    ['ja', 'todo.sort.manual', '手動'],
    ['ja', 'todo.startFocus', '开始专注'],
    ['en', 'todo.startFocus', 'Start focus'],
    ['zh-TW', 'todo.tipsTitle', '待办使用说明'],
    ['zh-TW', 'todo.postpone.dayAfter', '移到後天'],
    ['es', 'todoModal.colors.pink', 'Rosa'],
    ['ko', 'taskDetailPanel.save', '저장'],
    ['ja', 'tagRanking.recent', '最近使ったタグ'],
    ['ko', 'analytics.title', '데이터 분석'],
    ['ko', 'analytics.location.title', '位置分析'],
    ['zh-TW', 'analytics.export.button', '時間紀錄'],
    ['zh-TW', 'analytics.export.formats.csv', '导出CSV'],
    ['es', 'analytics.exportMode.title', '选择导出方式'],
    ['en', 'analytics.exportMode.title', 'Choose how to export'],
    ['es', 'analytics1014.hub.waiting', '正在汇总…'],
    ['en', 'analytics1014.hub.waiting', 'Adding it up…'],
  ])('%s %s reads %s', async (locale, key, text) => {
    await chooseLocale(locale)
    expect(appI18n.global.t(key)).toBe(text)
  })

  it('keeps the module-level names and file names in the current locale', async () => {
    await chooseLocale('zh')
    expect([QUADRANT_LABELS['urgent-important'], PERIOD_LABELS.lastMonth, recordZipName('本周')]).toEqual(['重要紧急', '上个月', '时间记录-本周-分批导出.zip'])
    await chooseLocale('en')
    expect([QUADRANT_LABELS['urgent-important'], PERIOD_LABELS.lastMonth, recordZipName('This week')]).toEqual([
      'Urgent and important',
      'Last month',
      'Time records-This week-by day.zip',
    ])
    expect(todoFileName('Today', '2026-05-06', 'csv')).toBe('To-dos-Today-2026-05-06.csv')
  })
})
