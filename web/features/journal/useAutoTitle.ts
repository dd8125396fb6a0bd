// The automatic title after a save: a day without a theme gets one from the title generator.
import { loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useDayThemeStore } from './dayTheme.store'

export type AutoTitleOutcome = 'generated' | 'skipped' | 'failed'

export async function generateAutoTitle(date: string, html: string): Promise<AutoTitleOutcome> {
  const themes = useDayThemeStore()
  try {
    const info = themes.getThemeInfoByDate(date) ?? (await themes.fetchTheme(date))
    if (info?.theme) return 'skipped'
    const answer = await themes.generateAITheme(date, html)
    const title = (answer?.theme || answer?.suggestion || '').trim()
    if (!title) throw new Error('empty title')
    await themes.setTheme(date, title, true, info?.level ?? 0)
    NotificationManager.showSuccess('AI 已为这篇印记生成标题')
    return 'generated'
  } catch (e) {
    console.error('Automatic title failed:', loggable(e))
    NotificationManager.showWarning('印记已保存，但 AI 标题暂时没有生成')
    return 'failed'
  }
}
