// Imported for its effect by every module that shows these texts: the help centre's articles load with its
// pages, not with the entry that the sign-in page loads. The list matches the exclusions in
// web/core/i18n/sourceLocaleFiles.ts.
import { addPageNamespaces } from '@/core/i18n/appI18n'
import type { MessageTree } from '@/core/i18n/messageTree'

addPageNamespaces(import.meta.glob<MessageTree>(['@/locales/*/help1013.ts'], { eager: true, import: 'default' }))
