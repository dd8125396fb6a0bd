import { interfaceStringTable } from '@/locales/interfaceStringTable'
import { todoStringTable } from '@/locales/todoStringTable'
import { assembleCatalogue } from './assembleCatalogues'
import { localeFileOf } from './handWrittenNamespaces'
import type { LocaleCode } from './locales'
import type { MessageTree } from './messageTree'

// Every locale's files but the source locale's, less the page namespaces (see sourceLocaleFiles.ts).
export const otherLocaleFiles = import.meta.glob<MessageTree>(
  [
    '../../locales/*/*.ts',
    '!../../locales/zh/*.ts',
    '!**/*.test.ts',
    '!**/landing1013.ts',
    '!**/onboarding.ts',
    '!**/wechatBind.ts',
    '!**/verifyEmailPage.ts',
    '!**/resetPasswordPage.ts',
    '!**/timeRecord.ts',
    '!**/memoEditor.ts',
    '!**/timeline.ts',
    '!**/timeline1014.ts',
    '!**/todo1013.ts',
    '!**/dailyReviewEditor.ts',
    '!**/assistant.ts',
    '!**/help1013.ts',
    '!**/wakeCheckin.ts',
    '!**/inboxPage.ts',
    '!**/completedTasksPage.ts',
    '!**/todoHistoryPage.ts',
    '!**/todoCalendarPage.ts',
    '!**/todo.ts',
    '!**/todoModal.ts',
    '!**/taskDetailPanel.ts',
    '!**/tagRanking.ts',
    '!**/analytics.ts',
    '!**/analytics1014.ts',
    '!**/settingsPage.ts',
    '!**/diary.ts',
    '!**/imprint1014.ts',
  ],
  { import: 'default' },
)

/** A locale other than the source one, assembled when it is first chosen (the todo table comes with it). */
export async function loadLocaleCatalogue(code: LocaleCode): Promise<MessageTree> {
  const own: Record<string, MessageTree> = {}
  await Promise.all(
    Object.entries(otherLocaleFiles)
      .filter(([file]) => localeFileOf(file).locale === code)
      .map(async ([file, load]) => {
        own[localeFileOf(file).namespace] = await load()
      }),
  )
  return assembleCatalogue(code, own, interfaceStringTable, todoStringTable)
}
