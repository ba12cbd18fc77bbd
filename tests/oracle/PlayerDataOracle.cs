// Reference for the save file: the .NET-format binary serialiser run on a PlayerData with the
// save record's members. The profile travels as text, one line per member: "name token...".
//   null         the member is null (a string or a collection)
//   s:HEX        a string, its UTF-8 bytes in hex ("s:" alone is the empty string)
//   f:HEX        a Single, its 32 bits in hex
//   123          an Int32, or one item of a List<int>
//   ~            a null item of a List<string>
//   K=V          one entry of a SortedDictionary<int,int>
//   cap:N pad:K  (write only, before the items) a list made with capacity N; K extra items
//                added and removed again at the end, which moves the list's version
// Modes:
//   write IN.txt OUT.bin [--distinct-strings]   build the graph canonically and serialise it
//   read IN.bin OUT.txt                         deserialise and print the members
//   time IN.txt N OUT.txt                       mean microseconds of serialise + deserialise
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerData
{
    public string playername;
    public string customerId;
    public float soundvolume;
    public int equipedArmor;
    public int equipedWeapon;
    public int languageIndex;
    public int tutorialState;
    public List<int> armorOWned;
    public List<int> weaponOwned;
    public List<int> skillsOwned;
    public List<int> skillsEquipped;
    public List<int> itemsEquipped;
    public List<int> itemsOwned;
    public List<int> craftableItm;
    public List<int> craftableWpn;
    public List<int> craftableArmor;
    public List<string> huntsearch;
    public List<string> dailyHunts;
    public List<string> promotitems;
    public SortedDictionary<int, int> materialOwned;
    public SortedDictionary<int, int> baitOwned;
    public List<int> map1AvaHunt;
    public List<int> map2AvaHunt;
    public List<int> map3AvaHunt;
    public List<int> map4AvaHunt;
    public List<int> map5AvaHunt;
    public List<int> map6AvaHunt;
    public List<int> map7AvaHunt;
}

public static class PlayerDataOracle
{
    static bool distinctStrings;

    public static int Main(string[] args)
    {
        try
        {
            if (args.Length >= 3 && args[0] == "write")
            {
                distinctStrings = args.Length > 3 && args[3] == "--distinct-strings";
                PlayerData p = Parse(File.ReadAllLines(args[1], Encoding.UTF8));
                using (FileStream f = File.Create(args[2])) new BinaryFormatter().Serialize(f, p);
                return 0;
            }
            if (args.Length == 3 && args[0] == "read")
            {
                PlayerData p;
                using (FileStream f = File.OpenRead(args[1])) p = (PlayerData)new BinaryFormatter().Deserialize(f);
                File.WriteAllText(args[2], Print(p), new UTF8Encoding(false));
                return 0;
            }
            if (args.Length == 4 && args[0] == "time")
            {
                PlayerData p = Parse(File.ReadAllLines(args[1], Encoding.UTF8));
                int n = int.Parse(args[2], CultureInfo.InvariantCulture);
                File.WriteAllText(args[3], Time(p, n).ToString("R", CultureInfo.InvariantCulture) + "\n");
                return 0;
            }
            Console.Error.WriteLine("usage: write IN.txt OUT.bin [--distinct-strings] | read IN.bin OUT.txt | time IN.txt N OUT.txt");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static double Time(PlayerData p, int n)
    {
        BinaryFormatter bf = new BinaryFormatter();
        MemoryStream m = new MemoryStream();
        // Warm the JIT and the formatter's type caches before timing.
        for (int i = 0; i < 200; ++i) RoundTrip(bf, m, p);
        Stopwatch w = Stopwatch.StartNew();
        for (int i = 0; i < n; ++i) RoundTrip(bf, m, p);
        w.Stop();
        return w.Elapsed.TotalMilliseconds * 1000.0 / n;
    }

    static void RoundTrip(BinaryFormatter bf, MemoryStream m, PlayerData p)
    {
        m.SetLength(0);
        bf.Serialize(m, p);
        m.Position = 0;
        if (bf.Deserialize(m) == null) throw new Exception("nothing read back");
    }

    static PlayerData Parse(string[] lines)
    {
        PlayerData p = new PlayerData();
        foreach (string raw in lines)
        {
            string line = raw.Trim();
            if (line.Length == 0) continue;
            string[] t = line.Split(new char[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
            FieldInfo f = typeof(PlayerData).GetField(t[0]);
            if (f == null) throw new Exception("unknown member " + t[0]);
            f.SetValue(p, ParseValue(f.FieldType, t, 1));
        }
        return p;
    }

    static object ParseValue(Type type, string[] t, int at)
    {
        if (type == typeof(int)) return int.Parse(t[at], CultureInfo.InvariantCulture);
        if (type == typeof(float)) return BitConverter.ToSingle(BitConverter.GetBytes(Convert.ToUInt32(Hex(t[at], "f:"), 16)), 0);
        if (t.Length > at && t[at] == "null") return null;
        if (type == typeof(string)) return ParseString(t[at]);
        int capacity = -1, pad = 0;
        while (at < t.Length && (t[at].StartsWith("cap:") || t[at].StartsWith("pad:")))
        {
            int v = int.Parse(t[at].Substring(4), CultureInfo.InvariantCulture);
            if (t[at].StartsWith("cap:")) capacity = v; else pad = v;
            ++at;
        }
        if (type == typeof(List<int>))
        {
            List<int> l = capacity >= 0 ? new List<int>(capacity) : new List<int>();
            for (; at < t.Length; ++at) l.Add(int.Parse(t[at], CultureInfo.InvariantCulture));
            for (int i = 0; i < pad; ++i) l.Add(0);
            for (int i = 0; i < pad; ++i) l.RemoveAt(l.Count - 1);
            return l;
        }
        if (type == typeof(List<string>))
        {
            List<string> l = capacity >= 0 ? new List<string>(capacity) : new List<string>();
            for (; at < t.Length; ++at) l.Add(t[at] == "~" ? null : ParseString(t[at]));
            for (int i = 0; i < pad; ++i) l.Add(null);
            for (int i = 0; i < pad; ++i) l.RemoveAt(l.Count - 1);
            return l;
        }
        if (type == typeof(SortedDictionary<int, int>))
        {
            SortedDictionary<int, int> d = new SortedDictionary<int, int>();
            for (; at < t.Length; ++at)
            {
                string[] kv = t[at].Split('=');
                d.Add(int.Parse(kv[0], CultureInfo.InvariantCulture), int.Parse(kv[1], CultureInfo.InvariantCulture));
            }
            // Keys absent from the profile, added and removed to move the set's version.
            int spare = int.MinValue;
            for (int i = 0; i < pad; ++i)
            {
                while (d.ContainsKey(spare)) ++spare;
                d.Add(spare, 0);
                d.Remove(spare);
            }
            return d;
        }
        throw new Exception("unsupported member type " + type);
    }

    static string Hex(string token, string prefix)
    {
        if (!token.StartsWith(prefix)) throw new Exception("expected " + prefix + " in " + token);
        return token.Substring(prefix.Length);
    }

    static string ParseString(string token)
    {
        string h = Hex(token, "s:");
        byte[] b = new byte[h.Length / 2];
        for (int i = 0; i < b.Length; ++i) b[i] = Convert.ToByte(h.Substring(2 * i, 2), 16);
        string s = Encoding.UTF8.GetString(b);
        // Literals are one object per distinct text; decoded strings are not until interned.
        return distinctStrings ? new string(s.ToCharArray()) : string.Intern(s);
    }

    static string Print(PlayerData p)
    {
        StringBuilder o = new StringBuilder();
        foreach (FieldInfo f in typeof(PlayerData).GetFields())
        {
            o.Append(f.Name);
            object v = f.GetValue(p);
            if (v == null) o.Append(" null");
            else if (v is int) o.Append(' ').Append(((int)v).ToString(CultureInfo.InvariantCulture));
            else if (v is float) o.Append(" f:").Append(BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("x8"));
            else if (v is string) o.Append(' ').Append(PrintString((string)v));
            else if (v is List<int>) foreach (int i in (List<int>)v) o.Append(' ').Append(i.ToString(CultureInfo.InvariantCulture));
            else if (v is List<string>) foreach (string s in (List<string>)v) o.Append(' ').Append(s == null ? "~" : PrintString(s));
            else if (v is SortedDictionary<int, int>)
                foreach (KeyValuePair<int, int> kv in (SortedDictionary<int, int>)v)
                    o.Append(' ').Append(kv.Key.ToString(CultureInfo.InvariantCulture)).Append('=').Append(kv.Value.ToString(CultureInfo.InvariantCulture));
            o.Append('\n');
        }
        return o.ToString();
    }

    static string PrintString(string s)
    {
        StringBuilder o = new StringBuilder("s:");
        foreach (byte b in Encoding.UTF8.GetBytes(s)) o.Append(b.ToString("x2"));
        return o.ToString();
    }
}
