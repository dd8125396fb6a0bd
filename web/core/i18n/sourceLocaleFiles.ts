import type { MessageTree } from './messageTree'

// The first load carries the source locale only: every text falls back to it, and most visitors
// read it. Another locale's files load when that locale is chosen. The namespaces that only some
// pages read ship with those pages (a `*Texts.ts` module of their feature, which each module that
// shows them imports), so that the sign-in page's first load does not carry them. The exclusions
// here and in localeCatalogue.ts match those modules' lists.

export const sourceLocaleFiles = import.meta.glob<MessageTree>(
  [
    '../../locales/zh/*.ts',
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
  { eager: true, import: 'default' },
)
