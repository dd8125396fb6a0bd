// Section ids of older links, mapped to the article that now covers them.
export const helpSectionAliases: Readonly<Record<string, string>> = {
  'quick-start': 'first-record',
  'common-questions': 'faq',
  'version-updates': 'updates',
  ios: 'mobile',
  android: 'mobile',
  miniprogram: 'mobile',
  'ios-guide': 'mobile',
  'android-guide': 'mobile',
  'miniprogram-guide': 'mobile',
  'wechat-guide': 'wechat',
  'todo-guide': 'todos',
  'diary-guide': 'imprint',
  'contact-us': 'contact',
  'usage-guide': 'sentence',
}
