// Imported for its effect by every module that shows these texts: the namespaces of the public
// pages and onboarding load with those pages, not with the entry that the sign-in page loads.
// The list matches the exclusions in web/core/i18n/sourceLocaleFiles.ts.
import { addPageNamespaces } from '@/core/i18n/appI18n'
import type { MessageTree } from '@/core/i18n/messageTree'

addPageNamespaces(
  import.meta.glob<MessageTree>(
    [
      '@/locales/*/landing1013.ts',
      '@/locales/*/onboarding.ts',
      '@/locales/*/wechatBind.ts',
      '@/locales/*/verifyEmailPage.ts',
      '@/locales/*/resetPasswordPage.ts',
    ],
    { eager: true, import: 'default' },
  ),
)
