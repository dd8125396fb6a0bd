export interface TimezoneOption {
  value: string
  label: string
  /** Standard offset in hours, as listed to the user. */
  offset: number
}

export const TIMEZONE_OPTIONS: readonly TimezoneOption[] = Object.freeze([
  { value: 'Asia/Shanghai', label: '中国 北京 (UTC+8)', offset: 8 },
  { value: 'Asia/Hong_Kong', label: '中国 香港 (UTC+8)', offset: 8 },
  { value: 'Asia/Taipei', label: '中国 台北 (UTC+8)', offset: 8 },
  { value: 'Asia/Macau', label: '中国 澳门 (UTC+8)', offset: 8 },
  { value: 'Asia/Tokyo', label: '日本 东京 (UTC+9)', offset: 9 },
  { value: 'Asia/Seoul', label: '韩国 首尔 (UTC+9)', offset: 9 },
  { value: 'Asia/Singapore', label: '新加坡 (UTC+8)', offset: 8 },
  { value: 'Asia/Bangkok', label: '泰国 曼谷 (UTC+7)', offset: 7 },
  { value: 'Asia/Dubai', label: '阿联酋 迪拜 (UTC+4)', offset: 4 },
  { value: 'Europe/London', label: '英国 伦敦 (UTC+0)', offset: 0 },
  { value: 'Europe/Paris', label: '法国 巴黎 (UTC+1)', offset: 1 },
  { value: 'Europe/Berlin', label: '德国 柏林 (UTC+1)', offset: 1 },
  { value: 'Europe/Rome', label: '意大利 罗马 (UTC+1)', offset: 1 },
  { value: 'Europe/Moscow', label: '俄罗斯 莫斯科 (UTC+3)', offset: 3 },
  { value: 'America/New_York', label: '美国 纽约 (UTC-5)', offset: -5 },
  { value: 'America/Chicago', label: '美国 芝加哥 (UTC-6)', offset: -6 },
  { value: 'America/Denver', label: '美国 丹佛 (UTC-7)', offset: -7 },
  { value: 'America/Los_Angeles', label: '美国 洛杉矶 (UTC-8)', offset: -8 },
  { value: 'America/Toronto', label: '加拿大 多伦多 (UTC-5)', offset: -5 },
  { value: 'Australia/Sydney', label: '澳大利亚 悉尼 (UTC+10)', offset: 10 },
  { value: 'Pacific/Auckland', label: '新西兰 奥克兰 (UTC+12)', offset: 12 },
].map((option) => Object.freeze(option)))
